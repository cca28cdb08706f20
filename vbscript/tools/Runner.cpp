/*
 * Runs one script program through a ScriptControl and turns its "'@" directive lines into text
 * output. The constructor adds the dictionary class and the host objects "Out" and "Tst" to the
 * engine. run adds the whole text as code, then scans each physical line for a directive and
 * dispatches it to directive. Each directive appends result lines to output_ through print, and
 * run returns that text. Errors are printed as "number|description" by errorText, and RESET adds
 * both host objects again after resetting the engine.
 */
#include "Runner.h"

#include "Convert.h"
#include "Dictionary.h"
#include "RunnerHosts.h"
#include "ScriptControl.h"

#include <QStringList>
#include <functional>

namespace zv::vbsrun {

namespace {

using vbs::ScriptControl;

// <number>|<description up to its first ": '">
QString errorText(int number, const QString& description) {
    // Only the text before the first ": '" is kept; for example, number 5 with "Invalid call: 'f'"
    // gives "5|Invalid call".
    QString d = description;
    qsizetype cut = d.indexOf(QStringLiteral(": '"));
    if (cut >= 0) d.truncate(cut);
    return QStringLiteral("%1|%2").arg(number).arg(d);
}

QString errorText(const VbError& e) {
    return errorText(e.number(), e.description());
}

QString typedValue(const Variant& v) {
    // The type name, then the value's text in brackets.
    return QStringLiteral("%1 [%2]").arg(typeNameText(v), valueText(v));
}

// "<Name> <NumArgs> <HasReturnValue>" of a procedure object.
QString procedureText(const DispatchPtr& p) {
    return QStringLiteral("%1 %2 %3")
        .arg(toText(p->get(QStringLiteral("Name"))), toText(p->get(QStringLiteral("NumArgs"))),
             toText(p->get(QStringLiteral("HasReturnValue"))));
}

class Runner {
public:
    Runner() {
        addDictionaryClass(*engine_.objectRegistry());
        // Lines the script writes through Out go through print, so they mix in order with the
        // directives' own result lines.
        out_ = makeOutputHost([this](const QString& s) { print(s); });
        tst_ = makeTestHost();
        addHosts();
    }

    void addHosts() {
        engine_.addObject(QStringLiteral("Out"), out_);
        engine_.addObject(QStringLiteral("Tst"), tst_);
    }

    void print(const QString& line) {
        output_ += line;
        output_ += u'\n';
    }

    // All code is added before any directive runs. If it fails to load, the failure is printed and
    // the directives still run.
    QString run(const QString& text) {
        try {
            engine_.addCode(text);
        } catch (const VbError& e) {
            print(QStringLiteral("ADDCODE ERR ") + errorText(e));
        }
        // A directive must start its line with "'@" and have no blanks before it. For example,
        // "'@eval 1+2" gives command "EVAL" and argument "1+2". A literal "\n" in the argument
        // becomes a line break.
        for (const QString& line : physicalLines(text)) {
            if (!line.startsWith(QStringLiteral("'@"))) continue;
            QString rest = line.mid(2);
            qsizetype blank = rest.indexOf(u' ');
            QString command = blank < 0 ? rest : rest.left(blank);
            QString argument = blank < 0 ? QString() : rest.mid(blank + 1).trimmed();
            argument.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
            directive(command.trimmed().toUpper(), argument);
        }
        return output_;
    }

private:
    // Splits at CR, LF or CRLF, where CRLF counts as one break. The text after the last break is
    // always appended, so "a\r\nb\n" gives "a", "b" and "".
    static QStringList physicalLines(const QString& text) {
        QStringList lines;
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'\r' || text[i] == u'\n') {
                lines.append(text.mid(start, i - start));
                if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
                start = i + 1;
            }
        }
        lines.append(text.mid(start));
        return lines;
    }

    // name|e1|e2...: the name and the values of the expressions.
    bool callParts(const QString& argument, QString& name, std::vector<Variant>& values,
                   QString& failure) {
        // The name is the text before the first bar, and each later part is evaluated as an
        // expression. The first part that fails stops the loop, and its error text goes into
        // failure.
        QStringList parts = argument.split(u'|');
        name = parts.takeFirst().trimmed();
        for (const QString& p : parts) {
            try {
                values.push_back(engine_.eval(p));
            } catch (const VbError& e) {
                failure = errorText(e);
                return false;
            }
        }
        return true;
    }

    // Runs step, then prints "command OK", or "command ERR" and the error it raised.
    void okOrError(const QString& command, const std::function<void()>& step) {
        try {
            step();
            print(command + QStringLiteral(" OK"));
        } catch (const VbError& e) {
            print(command + QStringLiteral(" ERR ") + errorText(e));
        }
    }

    void directive(const QString& command, const QString& arg) {
        if (command == QLatin1String("EVAL")) {
            try {
                Variant v = engine_.eval(arg);
                print(QStringLiteral("EVAL ") + typedValue(v));
            } catch (const VbError& e) {
                print(QStringLiteral("EVAL ERR ") + errorText(e));
            }
        } else if (command == QLatin1String("EXEC")) {
            // EXEC prints "EXEC OK" or "EXEC ERR" with the error, through okOrError.
            okOrError(command, [&] { engine_.executeStatement(arg); });
        } else if (command == QLatin1String("RUN")) {
            QString name, failure;
            std::vector<Variant> values;
            // A failing argument expression is reported before any call is made.
            if (!callParts(arg, name, values, failure)) {
                print(QStringLiteral("RUN ERR ") + failure);
                return;
            }
            try {
                Variant v = engine_.run(name, values);
                print(QStringLiteral("RUN ") + typedValue(v));
                // The arguments are printed after the call, each as ARG with its position counted
                // from 1.
                for (size_t i = 0; i < values.size(); ++i)
                    print(QStringLiteral("ARG%1 %2").arg(i + 1).arg(typedValue(values[i])));
            } catch (const VbError& e) {
                print(QStringLiteral("RUN ERR ") + errorText(e));
            }
        } else if (command == QLatin1String("PROCS")) {
            // Through the Procedures object, as a host walks it.
            DispatchPtr procs = engine_.proceduresObject();
            print(QStringLiteral("PROCS %1").arg(toText(procs->get(QStringLiteral("Count")))));
            std::unique_ptr<Enumerator> items = procs->enumerate();
            Variant item;
            while (items->next(item))
                print(QStringLiteral("PROC ") + procedureText(item.rawObject()));
        } else if (command == QLatin1String("ITEM")) {
            try {
                Variant item =
                    engine_.proceduresObject()->get(QStringLiteral("Item"), {Variant(arg)});
                print(QStringLiteral("ITEM ") + procedureText(item.rawObject()));
            } catch (const VbError&) {
                print(QStringLiteral("ITEM ERR"));
            }
        } else if (command == QLatin1String("ERROR")) {
            DispatchPtr e = engine_.errorObject();
            print(QStringLiteral("ERROR %1|%2|%3")
                      .arg(errorText(CLng(e->get(QStringLiteral("Number"))),
                                     toText(e->get(QStringLiteral("Description")))))
                      .arg(toText(e->get(QStringLiteral("Line"))))
                      .arg(toText(e->get(QStringLiteral("Text")))));
        } else if (command == QLatin1String("ERRCOL")) {
            print(QStringLiteral("ERRCOL ") +
                  toText(engine_.errorObject()->get(QStringLiteral("Column"))));
        } else if (command == QLatin1String("CODE")) {
            okOrError(command, [&] { engine_.addCode(arg); });
        } else if (command == QLatin1String("RESET")) {
            // An error raised by the reset is dropped. The host objects are added again and "RESET
            // OK" is printed in every case.
            try {
                engine_.reset();
            } catch (const VbError&) {
            }
            addHosts();
            print(QStringLiteral("RESET OK"));
        } else if (command == QLatin1String("ADDOBJ")) {
            try {
                // The test host is registered again under the given name.
                engine_.addObject(arg, tst_);
                print(QStringLiteral("ADDOBJ OK"));
            } catch (const VbError&) {
                print(QStringLiteral("ADDOBJ ERR"));
            }
        } else if (command == QLatin1String("GET")) {
            try {
                Variant v = engine_.codeObject()->get(arg);
                print(QStringLiteral("GET ") + typedValue(v));
            } catch (const VbError&) {
                print(QStringLiteral("GET ERR"));
            }
        } else if (command == QLatin1String("PUT")) {
            qsizetype bar = arg.indexOf(u'|');
            try {
                // With no bar there is no value to assign, so PUT reports an error.
                if (bar < 0) throw VbError(err::WrongArgCount);
                Variant v = engine_.eval(arg.mid(bar + 1));
                auto code = engine_.codeObject();
                // Object values go through putRef and all others through put, both under the
                // trimmed name before the bar.
                if (v.isObject())
                    code->putRef(arg.left(bar).trimmed(), v);
                else
                    code->put(arg.left(bar).trimmed(), v);
                print(QStringLiteral("PUT OK"));
            } catch (const VbError&) {
                print(QStringLiteral("PUT ERR"));
            }
        } else if (command == QLatin1String("CALL")) {
            QString name, failure;
            std::vector<Variant> values;
            if (!callParts(arg, name, values, failure)) {
                print(QStringLiteral("CALL ERR"));
                return;
            }
            try {
                // Unlike RUN, the call goes through the code object, and no argument values are
                // printed afterwards.
                Variant v = engine_.codeObject()->call(name, values);
                print(QStringLiteral("CALL ") + typedValue(v));
            } catch (const VbError&) {
                print(QStringLiteral("CALL ERR"));
            }
        }
    }

    ScriptControl engine_;
    DispatchPtr out_;
    DispatchPtr tst_;
    QString output_;
};

} // namespace

// Each program gets a new Runner, so no engine state or output carries over from one program to
// the next.
QString runProgram(const QString& text) {
    return Runner().run(text);
}

} // namespace zv::vbsrun
