// TdaOpc: writing new files (header, version history, zones, option lines) and editing a file
// loaded whole. Zone copies and templates are in TdaOpcZon.cpp.

#include "TdaOpc.h"

#include "Convert.h"
#include "Datas.h"
#include "FicGlb.h"
#include "NumFxd.h"
#include "ParamFormat.h"
#include "ParamLine.h"
#include "Text.h"
#include "VbError.h"

namespace zv {

namespace {

// Writes new parameter files line by line through the top ParamWriter of a handle stack, and edits
// a loaded file through edit_. CabPrp builds five header lines, which CabCri writes first with a
// blank line after them; RegGrpCab and RegZon open zones framed by '=' lines, RegGrpOpc and
// RegGrpOpa write option lines, and RegGrpFim ends a zone with "##". After writing, checks run
// through expect compare the writer's reading of its own output (zones opened, inside a zone or
// between zones) with what was meant, and a mismatch marks the writer failed with InvalidCall
// without stopping later writes. The editing calls need RegPrp to load a file first, and RegExe
// writes the result.
bool holdsLineEnd(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n');
}

// The zone that a header for nameType ("NAME:TYPE") and description is meant to open, as a
// read gives it back: the name upper case, the type "TX", "ZTX" or "IDE", the description
// trimmed, its escapes read and its options ("[" and what follows) left out.
ParamWriter::Zone meantZone(const QString& nameType, const QString& description) {
    ParamWriter::Zone z;
    const qsizetype colon = nameType.indexOf(u':');
    z.name = UCase(Trim(colon < 0 ? nameType : nameType.left(colon)));
    const QString type = colon < 0 ? QString() : UCase(Trim(nameType.mid(colon + 1)));
    // A type other than TX or ZTX, or no type at all, is taken as IDE: "abc: tx" gives name "ABC"
    // and type TX.
    z.type = type == parline::kZoneTx    ? parline::kZoneTx
             : type == parline::kZoneZtx ? parline::kZoneZtx
                                         : parline::kZoneIde;
    // Escapes are read with flag 1 and the part from the first '[' is dropped, so "Base [x]" gives
    // "Base".
    const QString d = parfmt::valueReadBack(description, 1);
    const qsizetype open = d.indexOf(u'[');
    z.description = Trim(open < 0 ? d : d.left(open));
    return z;
}

} // namespace

// ---- Header ----

void TdaOpc::CabPrp(const QString& type, const QString& date, const QString& version,
                    const QString& description) {
    QString name, t, d;
    CabOpcNfi(fileName_, name);
    CabOpcTip(Trim(type), t);
    CabOpcDt(Variant(Trim(date)), d);
    // An empty or blank version becomes "1.0".
    const QString v = Trim(version).isEmpty() ? QStringLiteral("1.0") : Trim(version);
    header_ = {parfmt::headerLine(1, name), parfmt::headerLine(2, t), parfmt::headerLine(3, d),
               parfmt::headerLine(4, v), parfmt::headerLine(5, Trim(description))};
}

int TdaOpc::CabCri(int close) {
    openWriter(fileName_);
    // openWriter always pushes the writer it made, so this is the writer just opened.
    ParamWriter* writer = handles_.topWriter();
    for (const QString& line : header_) {
        // A header line is read whole, never joined or escaped: a line end cannot be written.
        if (holdsLineEnd(line)) writer->fail(err::InvalidCall);
        write(line);
    }
    write(QString());
    // With close == 1 the file is closed and RegFim's result returned; otherwise the writer stays
    // open and its error so far is returned.
    return close == 1 ? RegFim() : writer->error();
}

void TdaOpc::CabCon(const QString& mode, int n, QString& text) const {
    QString line = CabLin(n);
    if (mode == u"V") {
        // InStr is 1-based and gives 0 when the colon is absent: for "Versao: 2.1" colon is 7, Mid
        // from 8 gives " 2.1", trimmed to "2.1". In mode V a line without a colon gives an empty
        // text.
        const int colon = InStr(line, u":");
        line = colon ? Mid(line, colon + 1) : QString();
    }
    text = Trim(line);
}

void TdaOpc::CabOpcNfi(const QString& value, QString& name) const {
    QString dir, file;
    // value only decides whether a name is given: the name comes from fileName_, and stays empty
    // when value is empty.
    if (!value.isEmpty()) FicPathDirNom(fileName_, dir, file);
    name = file;
}

void TdaOpc::CabOpcTip(const QString& value, QString& type) const {
    type = value.isEmpty() ? QStringLiteral("PAR") : value;
}

void TdaOpc::CabOpcDt(const Variant& value, QString& date) const {
    QString d;
    // A string is used trimmed; a non-zero number or date is formatted by DtaSepBar; anything
    // else, or an empty result, gives today's date.
    if (value.isString()) {
        d = Trim(value.rawString());
    } else if ((value.isNumber() || value.isDate()) && value.numericValue() != 0) {
        DtaSepBar(0, value, d);
    }
    date = d.isEmpty() ? parfmt::today() : d;
}

// ---- Writing to the top file ----

int TdaOpc::openWriter(const QString& target) {
    auto writer = std::make_unique<ParamWriter>(target);
    if (Trim(target).isEmpty()) {
        writer->fail(err::BadFileNameOrNumber);
    } else {
        // A format set for new files comes first, then the loaded file's format; with neither,
        // open gets null.
        const TextFormat* format = newFormat_       ? &*newFormat_
                                   : edit_.loaded() ? &edit_.format()
                                                    : nullptr;
        writer->open(format);
    }
    const int result = writer->error();
    // The writer is pushed even when it failed, so later writes and RegFim act on it and its error
    // can still be read.
    handles_.pushWriter(std::move(writer));
    return result;
}

void TdaOpc::write(const QString& line) {
    if (ParamWriter* writer = handles_.topWriter()) writer->line(line);
}

int TdaOpc::RegFicPrp(const QString& file) {
    return openWriter(Trim(file).isEmpty() ? edit_.name() : file);
}

int TdaOpc::RegFim() {
    int closed = 0;
    handles_.pop(&closed);
    return closed;
}

void TdaOpc::RegTx(const QString& text) {
    write(text);
}

void TdaOpc::RegNls(int n) {
    for (int i = 0; i < n; ++i)
        write(QString());
}

void TdaOpc::RegSep(const QString& style) {
    // Only '-', '=' and '#' draw a frame line; any other style writes a blank line.
    if (style == u"-" || style == u"=" || style == u"#")
        write(parfmt::frameLine(style.front()));
    else
        write(QString());
}

void TdaOpc::RegGrpCabVer() {
    write(parfmt::frameLine(u'='));
    write(QStringLiteral("'#VER - Historia de modificacoes"));
    write(parfmt::frameLine(u'='));
}

// A false check marks the writer failed; the writer's current error is returned, which can come
// from an earlier failure even when this check passes.
int TdaOpc::expect(const std::function<bool(const ParamWriter&)>& check) {
    ParamWriter* writer = handles_.topWriter();
    if (!writer) return err::BadFileNameOrNumber;
    if (!check(*writer)) writer->fail(err::InvalidCall);
    return writer->error();
}

int TdaOpc::RegGrpVer(const QString& version, const QString& date, const QString& text,
                      int linesBefore) {
    QString v = Trim(version), d = Trim(date), t = text;
    if (v.isEmpty()) CabCon(QStringLiteral("V"), 4, v);
    if (d.isEmpty()) CabCon(QStringLiteral("V"), 3, d);
    if (t.isEmpty()) t = QStringLiteral("Versao base");
    const ParamWriter* writer = handles_.topWriter();
    // The zone count before writing lets the final check tell whether the record's text opened a
    // zone.
    const int opened = writer ? writer->zonesOpened() : 0;
    // The record belongs between zones, its record line on one line.
    expect([&](const ParamWriter& w) {
        return w.betweenZones() && !holdsLineEnd(v) && !holdsLineEnd(d);
    });
    RegNls(linesBefore);
    write(parfmt::versionLine(v, d));
    write(t);
    RegNls(2);
    // Its text stays free text: a read must find no zone header in it.
    return expect(
        [&](const ParamWriter& w) { return w.zonesOpened() == opened && w.betweenZones(); });
}

int TdaOpc::RegGrpCab(const QString& name, const QString& type, const QString& description) {
    zoneHeader(name + u':' + type, description);
    // The checks in zoneHeader have already run; this call only collects the writer's error.
    return expect([](const ParamWriter&) { return true; });
}

int TdaOpc::RegGrpCabDef() {
    return RegGrpCab(QStringLiteral("DEF"), QStringLiteral("IDE"),
                     QStringLiteral("Definicoes base"));
}

void TdaOpc::RegGrpFim() {
    write(QStringLiteral("##"));
    RegNls(2);
}

int TdaOpc::optionLine(const QString& key, const QString& label, const QString& value, int column,
                       int escapeFlag, QString& line) const {
    line.clear();
    // The built line is kept only if reading it back with escapeFlag gives the same upper-cased,
    // trimmed key and the same value, reads as a single record, and names the label as read back;
    // otherwise line stays empty and InvalidCall is returned.
    if (!parfmt::keyWritable(key)) return err::InvalidCall;
    const QString l = parfmt::optionLine(key, label, value, column);
    TdaReg r;
    if (!parfmt::entryReadsBack(l, escapeFlag, UCase(Trim(key)), value) ||
        !parfmt::readAlone(l, escapeFlag, r) ||
        r.Nom != Trim(parfmt::valueReadBack(label, escapeFlag)))
        return err::InvalidCall;
    line = l;
    return 0;
}

int TdaOpc::RegOpcPrp(const QString& key, const QString& label, const QString& value, int column,
                      QString& line) const {
    // Uses escape flag 1 and needs no open writer.
    return optionLine(key, label, value, column, 1, line);
}

int TdaOpc::RegGrpOpc(const QString& key, const QString& label, const QString& value, int column) {
    return writeOptionLine(key, label, value, column, QString());
}

int TdaOpc::RegGrpOpa(const QString& key, const QString& label, const QString& value, int column) {
    // The "'" prefix writes the option as a comment, which is allowed outside an entry zone as
    // well.
    return writeOptionLine(key, label, value, column, QStringLiteral("'"));
}

int TdaOpc::writeOptionLine(const QString& key, const QString& label, const QString& value,
                            int column, const QString& prefix) {
    ParamWriter* writer = handles_.topWriter();
    if (!writer) return err::BadFileNameOrNumber;
    QString line;
    // A line that optionLine rejects is not written; the writer is only marked failed.
    if (const int e = optionLine(key, label, value, column, writer->escapeFlag(), line))
        writer->fail(e);
    // An entry is read only in the body of an entry zone (a commented line anywhere).
    else if (prefix.isEmpty() && !writer->inEntryZone())
        writer->fail(err::InvalidCall);
    else
        write(prefix + line);
    return writer->error();
}

void TdaOpc::zoneHeader(const QString& nameType, const QString& description) {
    const ParamWriter* writer = handles_.topWriter();
    // The zone count before the header lets the later check ask for exactly one new zone.
    const int opened = writer ? writer->zonesOpened() : 0;
    // A header inside a zone opens none.
    expect([](const ParamWriter& w) { return w.betweenZones(); });
    write(parfmt::frameLine(u'='));
    write(parfmt::zoneHeaderLine(nameType, description));
    write(parfmt::frameLine(u'='));
    // The header must read back as the zone it names (a name with a blank or a line end would
    // open another zone, or none; a type with a blank would take part of the description).
    const ParamWriter::Zone meant = meantZone(nameType, description);
    expect([&](const ParamWriter& w) {
        // Compared with meantZone's reading of the same arguments: "def:ide" with description
        // "Base" must read back as zone DEF of type IDE described as "Base".
        return !meant.name.isEmpty() && w.zonesOpened() == opened + 1 && w.inZone() &&
               w.zone() == meant;
    });
}

int TdaOpc::RegZon(const QString& nameType, const QStringList& lines, const QString& description) {
    zoneHeader(nameType, description);
    const ParamWriter* writer = handles_.topWriter();
    const int opened = writer ? writer->zonesOpened() : 0;
    // Lines are written from index 1; the entry at index 0 is never written.
    for (qsizetype i = 1; i < lines.size(); ++i)
        write(lines.at(i));
    // No line may end the zone before its "##", nor run on into it.
    expect([&](const ParamWriter& w) { return w.zonesOpened() == opened && w.inZone(); });
    RegGrpFim();
    // Returns the writer's error, including any failure marked by the checks above.
    return expect([](const ParamWriter&) { return true; });
}

int TdaOpc::RegZonIdt(const QString& name, const QString& type, const QStringList& lines,
                      const QString& description) {
    return RegZon(name + u':' + type, lines, description);
}

// ---- Editing ----

int TdaOpc::RegPrp(const QString& file, int& count) {
    const int e = edit_.load(file);
    // count is -1 when loading fails, and the zone cursor restarts at 0 on every load.
    count = e ? -1 : edit_.count();
    zoneCursor_ = 0;
    return e;
}

void TdaOpc::RegCon(const QString& key, QString& value, int& ok) const {
    const ParamScan::Line* line = edit_.loaded() ? edit_.find(key) : nullptr;
    value = line ? line->record.Val : QString();
    // ok is 1 even when no file is loaded or the key is missing, and value is then empty.
    ok = 1;
}

void TdaOpc::RegCon(const QString& key, double& value, int& ok) const {
    QString text;
    RegCon(key, text, ok);
    value = Val(text);
}

void TdaOpc::RegCon(const QString& key, Variant& value, int& ok) const {
    QString text;
    RegCon(key, text, ok);
    // The current type of value picks the result: a string stays text, anything else becomes
    // Val(text).
    value = value.isString() ? Variant(text) : Variant(Val(text));
}

void TdaOpc::RegConIdx(int n, QString& line) const {
    line = edit_.line(n);
}

int TdaOpc::RegCabAct(const QString& code, const Variant& value) {
    const QString c = UCase(Trim(code));
    const QString text = value.isString() ? value.rawString() : toText(value);
    int n = 0;
    QString changed;
    if (c == u"NOM") {
        // The loaded file's own name, whatever file the object read or named last.
        n = 1;
        QString dir;
        // An empty value leaves changed empty, so the name line is left alone.
        if (!text.isEmpty()) FicPathDirNom(edit_.name(), dir, changed);
    } else if (c == u"TIP") {
        n = 2;
        CabOpcTip(text, changed);
    } else if (c == u"DAT") {
        n = 3;
        CabOpcDt(value, changed);
    } else if (c == u"VER") {
        n = 4;
        const QString line = edit_.line(4);
        const int colon = InStr(line, u":");
        const QString current = colon ? Trim(Mid(line, colon + 1)) : QString();
        Variant stepped{QString()};
        NumFxdFmt(text.contains(u'+') ? text : QString(), Variant(current), stepped);
        changed = stepped.rawString();
    } else if (c == u"INF") {
        n = 5;
        changed = text;
    }
    // An unknown code or an empty result changes nothing and returns 0.
    if (n == 0 || changed.isEmpty()) return 0;
    return edit_.setHeader(n, changed);
}

int TdaOpc::RegCabAlt(int n, const QString& text) {
    return edit_.setHeader(n, text);
}

int TdaOpc::RegVarAlt(const QString& key, const QString& value, int mode) {
    return edit_.setValue(key, value, mode);
}

int TdaOpc::RegVarAltTod(const QString& key, const QString& value, int mode) {
    return edit_.setEvery(key, value, mode);
}

int TdaOpc::RegVarEli(const QString& key) {
    return edit_.remove(key);
}

int TdaOpc::RegExe(const QString& file, int mode) {
    return edit_.write(file, mode);
}

} // namespace zv
