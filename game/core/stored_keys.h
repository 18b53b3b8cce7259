#pragma once

// Every key the game stores on the device, each name in this one place. Values are signed 32-bit
// integers; an absent key reads 0. Flags are 1 for set.
namespace keys {

// Unlock chain.
inline constexpr const char* HouseComplete = "HouseComplete";      // office fire open
inline constexpr const char* PoliceCarUnlock = "PoliceCarUnlock";  // police car can be chosen
inline constexpr const char* BankComplete = "BankComplete";        // jewellery robbery open
inline constexpr const char* lockOpen = "lockOpen";                // boat can be chosen
inline constexpr const char* CleanOpen = "CleanOpen";              // ocean cleaning open
inline constexpr const char* HeliUnlock = "HeliUnlock";            // helicopter can be chosen
inline constexpr const char* heliSaveBoy = "heliSaveBoy";          // save-the-man mission open

// Settings switches, written with 1 on the first run only.
inline constexpr const char* IsFirstTime = "IsFirstTime";
inline constexpr const char* Volume = "Volume";
inline constexpr const char* Music = "Music";
inline constexpr const char* vibration = "vibration";
// The sound and music sliders' last audible positions, in hundredths of full volume (1..100; absent:
// the first run's 50). A slider dragged to nothing turns its switch off and keeps the position.
inline constexpr const char* SoundLevel = "SoundLevel";
inline constexpr const char* MusicLevel = "MusicLevel";
// The language a grown-up chose in the settings panel: LanguageInfo::stored (1 English, 2 German,
// 3 Spanish, 4 French, 5 Italian); absent, the device's language is used.
inline constexpr const char* Language = "Language";

// One-time pointing hands.
inline constexpr const char* handAsst = "handAsst";
inline constexpr const char* PoliceHandAss = "PoliceHandAss";
inline constexpr const char* HeliHandAss = "HeliHandAss";
inline constexpr const char* boatHandAss = "boatHandAss";
inline constexpr const char* forTruckAsst = "forTruckAsst";
inline constexpr const char* forPoliceAsst = "forPoliceAsst";
inline constexpr const char* rescueHand = "rescueHand";
inline constexpr const char* HelliCopterFire = "HelliCopterFire";
inline constexpr const char* houseHand = "houseHand";
inline constexpr const char* JewHand = "JewHand";
inline constexpr const char* cleaningHand = "cleaningHand";
inline constexpr const char* fireHelliHand = "fireHelliHand";
inline constexpr const char* firstassem = "firstassem";
inline constexpr const char* forwarHand = "forwarHand";

// Driving run. Record keys are a prefix followed by the decimal "SelectedLevel" value ("c5000").
inline constexpr const char* Coins = "Coins";
inline constexpr const char* SelectedLevel = "SelectedLevel";
inline constexpr const char* TotalCoinsEarned = "TotalCoinsEarned";
inline constexpr const char* recordPrefixes[] = {"c500",  "c1000", "c1500", "c2000",
                                                 "c2500", "c3000", "c3500", "c4000"};

// Per-run and write-only flags.
inline constexpr const char* DinoTutorial = "DinoTutorial";
inline constexpr const char* firstKick = "firstKick";
inline constexpr const char* Sounds27 = "Sounds27";
inline constexpr const char* Sounds28 = "Sounds28";
inline constexpr const char* Sounds29 = "Sounds29";
inline constexpr const char* A1 = "A1";

}  // namespace keys
