/*
 * Looks up on-screen words by text and language, and keeps displayed ones current. GameText::show
 * hands the text to the object's LocalText if there is one, and otherwise writes it once.
 * LocalText notes the language change count at each write and compares it every frame, so it
 * rewrites only after a change.
 */
#include "game/core/game_text.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/ui/ui_text.h"
#include "game/core/language.h"

namespace {

// One row a text, one column a language (English, German, Spanish, French, Italian). "#" stands for
// the number. Translated by us: a native speaker of each language reads them before release.
using Row = std::array<const char*, Languages::kCount>;
// Rows must follow the order of Text, and columns the numbering of Languages, because both values
// index the table directly. A missing row would still compile but leave null pointers to build
// strings from.
constexpr std::array<Row, static_cast<size_t>(Text::kCount)> kTexts = {{
    {"FOR GROWN-UPS", "FÜR ERWACHSENE", "PARA ADULTOS", "POUR LES ADULTES", "PER GLI ADULTI"},
    {"TYPE THE ANSWER", "ANTWORT EINTIPPEN", "ESCRIBE LA RESPUESTA", "TAPEZ LA RÉPONSE",
     "SCRIVI LA RISPOSTA"},
    {"RATE US", "BEWERTEN", "VALÓRANOS", "NOTEZ-NOUS", "VALUTACI"},
    {"DO YOU WANT TO RATE THIS GAME?", "MÖCHTEN SIE DIESES SPIEL BEWERTEN?", "¿QUIERES VALORAR ESTE JUEGO?",
     "VOULEZ-VOUS NOTER CE JEU ?", "VUOI VALUTARE QUESTO GIOCO?"},
    {"MORE GAMES", "MEHR SPIELE", "MÁS JUEGOS", "PLUS DE JEUX", "ALTRI GIOCHI"},
    {"DO YOU WANT TO VISIT OUR MORE GAMES?", "MÖCHTEN SIE UNSERE ANDEREN SPIELE SEHEN?",
     "¿QUIERES VER NUESTROS OTROS JUEGOS?", "VOULEZ-VOUS VOIR NOS AUTRES JEUX ?",
     "VUOI VEDERE I NOSTRI ALTRI GIOCHI?"},
    {"PRIVACY POLICY", "DATENSCHUTZ", "PRIVACIDAD", "CONFIDENTIALITÉ", "PRIVACY"},
    {"DO YOU WANT TO VISIT OUR PRIVACY POLICY?", "MÖCHTEN SIE UNSERE DATENSCHUTZERKLÄRUNG LESEN?",
     "¿QUIERES LEER NUESTRA POLÍTICA DE PRIVACIDAD?", "VOULEZ-VOUS LIRE NOTRE POLITIQUE DE CONFIDENTIALITÉ ?",
     "VUOI LEGGERE LA NOSTRA INFORMATIVA SULLA PRIVACY?"},
    {"EXIT GAME", "SPIEL BEENDEN", "SALIR DEL JUEGO", "QUITTER LE JEU", "ESCI DAL GIOCO"},
    {"DO YOU WANT TO QUIT THE GAME?", "MÖCHTEN SIE DAS SPIEL BEENDEN?", "¿QUIERES SALIR DEL JUEGO?",
     "VOULEZ-VOUS QUITTER LE JEU ?", "VUOI USCIRE DAL GIOCO?"},
    {"Please Wait ...", "Bitte warten ...", "Espera, por favor ...", "Patientez ...", "Attendere ..."},
    {"# Coins Awarded", "# Münzen gewonnen", "# monedas ganadas", "# pièces gagnées", "# monete vinte"},
    {"Record:#", "Rekord:#", "Récord:#", "Record:#", "Record:#"},
}};

}  // namespace

std::string GameText::of(Text t, int number) {
    std::string s = kTexts[static_cast<size_t>(t)][static_cast<size_t>(Languages::current())];
    const size_t at = s.find('#');
    // Only the first # is replaced: CoinsAwarded in English with 50 gives "50 Coins Awarded".
    // kNoNumber just removes the mark, so -1 can't be displayed.
    if (at != std::string::npos)
        s.replace(at, 1, number == kNoNumber ? std::string() : std::to_string(number));
    return s;
}

void GameText::show(eng::UiText& ui, Text t, int number) {
    // Writing past a LocalText would not last: its next rewrite would bring back the text it still
    // holds.
    if (auto* local = ui.gameObject().getComponent<LocalText>()) {
        local->show(t, number);
    } else {
        ui.setText(of(t, number));
    }
}

void LocalText::start() {
    if (given) write();
}

void LocalText::update() {
    if (given && written_ != Languages::changes()) write();
}

void LocalText::show(Text t, int n) {
    text = t;
    number = n;
    // From here on update() follows language changes, even if nothing was given before.
    given = true;
    write();
}

void LocalText::write() {
    // Noted before the lookup, so an object without a UiText doesn't try again every frame.
    written_ = Languages::changes();
    if (auto* ui = gameObject().getComponent<eng::UiText>()) ui->setText(GameText::of(text, number));
}
