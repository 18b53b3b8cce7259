#pragma once

#include <optional>
#include <string>
#include <vector>

// A headless run's script: one command a line, '#' starts a comment, times in seconds.
class Script {
  public:
    enum class Op {
        Wait,          // wait S
        UntilScene,    // until scene N [within S]
        UntilActive,   // until active NAME [within S]
        UntilVisible,  // until visible NAME [within S]
        Tap,           // tap NAME | tap X Y
        Press,         // press NAME | press X Y
        Release,       // release NAME | release X Y
        Drag,          // drag NAME|X Y to NAME|X Y [over S]
        Key,           // key left|right down|up
        SetPref,       // set pref KEY VALUE
        ExpectScene,   // expect scene N
        ExpectPref,    // expect pref KEY VALUE
        ExpectState,   // expect state FIELD VALUE
        ExpectActive,  // expect active NAME yes|no
        ExpectEvent,   // expect event NAME...
        Screenshot,    // screenshot FILE.png
        Dump,          // dump FILE
        Memory,        // memory [LABEL]: prints the resident and peak memory of the process
        AnswerGate,    // answer gate: types the open grown-ups' gate's answer on its keys, as a parent
    };
    struct Command {
        Op op;
        int line;                        // 1-based line in the file
        std::vector<std::string> words;  // names, keys, files, values as written (a drag: from, to;
                                         // empty for an end given in pixels)
        double number = 0;               // S, N, VALUE, X
        double number2 = 0;              // Y
        bool hasPoint = false;           // tap, press, release X Y; a drag from X Y
        double endX = 0, endY = 0;       // a drag to X Y
        bool hasEndPoint = false;
        double within = 60;  // until ... within S
        double over = 0.5;   // drag ... over S
        bool flag = false;   // yes / down
    };

    // Parses the text; on a malformed line returns nullopt and `error` names the line and what is wrong.
    static std::optional<Script> parse(const std::string& text, std::string& error);
    const std::vector<Command>& commands() const { return commands_; }

  private:
    std::vector<Command> commands_;
};
