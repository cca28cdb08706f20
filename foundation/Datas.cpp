// Datas: reading, checking and writing dates.

#include "Datas.h"

#include "Convert.h"
#include "DateTime.h"
#include "ModuleState.h"
#include "NumFxd.h"
#include "Text.h"
#include "TxtGlb.h"

#include <cmath>
#include <optional>

namespace zv {

namespace {

// The date separators in the order they are tried; the one found earliest in the text wins.
const QString kDateSeps = QStringLiteral("/-.");

// Fills with zeros to width, e.g. 7 with width 2 gives "07".
QString padded(double value, int width) {
    QString out;
    NumTxPad(Variant(value), width, QStringLiteral("0"), out);
    return out;
}

// The 15-character digit text of a date number ("" for 0).
QString digitText(double number) {
    // The sign is dropped and any fraction floored. For example 202612070000000 gives
    // "202612070000000", and 2026 is filled on the right to "202600000000000". Values below 1, and
    // NaN, give "".
    const double a = std::floor(std::fabs(number));
    if (!(a >= 1)) return QString();
    const QString digits = QString::number(a, 'f', 0);
    return (digits + QString(15, u'0')).left(15);
}

// The number of a date part (leading-number rule) when it is whole and from 0 to the largest
// number its field holds, a year after its normalisation; nothing otherwise.
std::optional<int> fieldPart(const QString& part, int largest, bool isYear) {
    double v = 0;
    if (vbTrap([&] { v = Val(part); })) return std::nullopt;
    // Rejects fractions, and magnitudes that the int conversion below could not hold.
    if (v != std::floor(v) || std::fabs(v) > 1e9) return std::nullopt;
    int n = int(v);
    // The year is normalised before its range check: "12" becomes 2012 and passes, "12345" stays
    // above 9999 and fails. A negative year is raised to 0 rather than rejected.
    if (isYear) DtaAnoAjt(n);
    if (n < 0 || n > largest) return std::nullopt;
    return n;
}

void splitNumber(double number, int& y, int& m, int& d) {
    const QString t = digitText(number);
    // Digits 1-4, 5-6 and 7-8 of the 15-character text, e.g. 2026, 12 and 7 for 202612070000000.
    y = int(Val(Mid(t, 1, 4)));
    m = int(Val(Mid(t, 5, 2)));
    d = int(Val(Mid(t, 7, 2)));
}

} // namespace

DatasState& datasState() {
    return moduleState<DatasState>();
}

void datasReset() {
    resetModuleState<DatasState>();
}

void DtaNum(int year, int month, int day, double& number) {
    // 2026, 12, 7 gives 202600000000000 + 12000000000 + 70000000 = 202612070000000.
    number = year * 1e11 + month * 1e9 + day * 1e7;
}

void DtaAnoAjt(int& year) {
    // The order of the tests matters: 99 becomes 1999, 7 becomes 2007 and 150 becomes 2150, while
    // years of 1000 and above stay unchanged.
    if (year < 0)
        year = 0;
    else if (year >= 51 && year <= 99)
        year += 1900;
    else if (year <= 50 || (year >= 100 && year <= 999))
        year += 2000;
}

void DtaTxSep(const QString& text, QString& year, QString& month, QString& day) {
    year.clear();
    month.clear();
    day.clear();
    const QString t = Trim(text);
    bool blank = true;
    // A text made only of "/" and blanks counts as empty.
    for (QChar c : t) {
        if (c != u'/' && c != u' ') blank = false;
    }
    if (blank || t == u"0") return;

    // The separator is whichever of "/", "-", "." comes first in the text.
    int first = 0;
    for (QChar s : kDateSeps) {
        const int p = InStr(t, QString(s));
        // InStr is 1-based and gives 0 when the separator is absent, so a 0 here means no
        // separator has been found yet.
        if (p && (!first || p < first)) first = p;
    }
    QString y, m, d;
    if (first) {
        const QString sep = t.mid(first - 1, 1);
        QString work = t;
        int found = 0;
        TxSep(work, sep, y, found);
        TxSep(work, sep, m, found);
        TxSep(work, sep, d, found);
    } else {
        // Without a separator the text is read by position; a text shorter than 7 characters gets
        // "19" in front, so "261207" reads as 1926, 12, 07.
        const QString digits = t.size() < 7 ? QStringLiteral("19") + t : t;
        y = Mid(digits, 1, 4);
        m = Mid(digits, 5, 2);
        d = Mid(digits, 7, 2);
    }
    // Each part must be a whole number that its field holds. A part with more digits (a month
    // 112, a year 12345), a negative month or day, a fraction or a number beyond reading would
    // be cut to the field's rightmost digits and taken for another date: such a text gives no
    // date.
    const auto yn = fieldPart(y, 9999, true);
    const auto mn = fieldPart(m, 99, false);
    const auto dn = fieldPart(d, 99, false);
    if (!yn || !mn || !dn) return;
    year = padded(*yn, 4);
    month = padded(*mn, 2);
    day = padded(*dn, 2);
}

// Every later reader of the state (DtaCal, DtaSepBar, DtaFmt) depends on this having run for the
// same date.
void DtaTxLer(double dateNumber) {
    DatasState& st = datasState();
    const QString t = digitText(dateNumber);
    if (t.isEmpty()) {
        st.tx15 = QString(15, u' ');
        st.tx8.clear();
        st.anoTx.clear();
        st.mesTx.clear();
        st.diaTx.clear();
        st.ano = st.mes = st.dia = 0;
        return;
    }
    st.tx15 = t;
    st.tx8 = t.left(8);
    st.anoTx = Mid(t, 1, 4);
    st.mesTx = Mid(t, 5, 2);
    st.diaTx = Mid(t, 7, 2);
    st.ano = int(Val(st.anoTx));
    st.mes = int(Val(st.mesTx));
    st.dia = int(Val(st.diaTx));
}

void DtaTxVal(const QString& text, double& number, int& ok) {
    QString y, m, d;
    DtaTxSep(text, y, m, d);
    // Missing parts read as 0; a text that gives no date yields number 0, which DtaVal rejects.
    DtaNum(int(Val(y)), int(Val(m)), int(Val(d)), number);
    DtaVal(number, ok);
}

void DtaLer(const Variant& value, double& number) {
    if (value.isString()) {
        int ok = 0;
        // The validity flag is dropped here; callers check it with DtaVal when they need to.
        DtaTxVal(value.rawString(), number, ok);
    } else if (value.isDate()) {
        // A Date counts days; its calendar day gives the date number.
        if (vbTrap([&] {
                const DateParts p = dateParts(value.rawDate());
                DtaNum(p.year, p.month, p.day, number);
            }))
            number = 0;
    } else if (vbTrap([&] { number = NumDbl(value); })) {
        number = 0;
    }
    // The state always reflects the value just read, even when it could not be read and number is
    // 0.
    DtaTxLer(number);
}

void DtaMesDia(int year, int month, int& days) {
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1..12 has 0 days, so DtaVal rejects any day in it.
    if (month < 1 || month > 12) {
        days = 0;
        return;
    }
    days = lengths[month - 1];
    int leap = 0;
    DtaBis(year, leap);
    if (month == 2 && leap) ++days;
}

void DtaBis(int year, int& leap) {
    // Gregorian rule: 1900 is not a leap year, 2000 is.
    leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 1 : 0;
}

void DtaVal(double number, int& ok) {
    int y = 0, m = 0, d = 0;
    splitNumber(number, y, m, d);
    int days = 0;
    DtaMesDia(y, m, days);
    // Day 0 always fails, and 29 February passes only in a leap year.
    ok = y >= 0 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= days ? 1 : 0;
}

void DtaDiaNum(int year, int month, int day, int& n) {
    // Unlike DtaAnoAjt, years below 100 get 1900 here.
    const double y = year < 100 ? year + 1900 : year;
    const double m = month;
    double v;
    if (month < 3) {
        v = 365 * y + 31 * (m - 1) + day + std::floor((y - 1) / 4) -
            std::floor(0.75 * (std::floor((y - 1) / 100) + 1));
    } else {
        // For 2026-12-07: 739490 + 341 + 7 - 7 + 506 - 15 = 740322. For January and February the
        // leap-day terms use the previous year.
        v = 365 * y + 31 * (m - 1) + day - std::floor(0.4 * m + 2.3) + std::floor(y / 4) -
            std::floor(0.75 * (std::floor(y / 100) + 1));
    }
    n = int(v);
}

void DtaCal(double dateNumber) {
    DtaTxLer(dateNumber);
    DatasState& st = datasState();
    st.diaNum = st.trimestre = st.semestre = st.diaSem = 0;
    st.amdBar.clear();
    st.amd2Bar.clear();
    st.mdaBar.clear();
    st.extenso.clear();
    st.mesNom.clear();
    st.diaSemNom.clear();
    // No date (number below 1) leaves all the derived fields cleared.
    if (st.tx8.isEmpty()) return;

    DtaDiaNum(st.ano, st.mes, st.dia, st.diaNum);
    const double n = st.diaNum;
    // The remainder of the day number divided by 7, rounded to undo the error of the division.
    // 740322 leaves 2, which is Monday ("Seg"); a remainder of 0 means 7, Saturday.
    int w = int(std::floor((n / 7 - std::floor(n / 7)) * 7 + 0.5));
    if (w == 0) w = 7;
    st.diaSem = w;
    // Month 12 gives floor(3.67 + 0.2) + 1 = 4, and month 3 gives floor(0.87) + 1 = 1.
    st.trimestre = int(std::floor((st.mes - 1) / 3.0 + 0.2)) + 1;
    st.semestre = st.mes < 7 ? 1 : 2;

    const QString yy = st.anoTx.right(2);
    st.amdBar = st.anoTx + u'/' + st.mesTx + u'/' + st.diaTx;
    st.amd2Bar = yy + u'/' + st.mesTx + u'/' + st.diaTx;
    st.mdaBar = st.mesTx + u'/' + st.diaTx + u'/' + yy;
    // An index outside the name tables gives "" instead of reading past them.
    st.mesNom = st.mes >= 0 && st.mes < st.MesNom.size() ? st.MesNom.at(st.mes) : QString();
    st.diaSemNom = w < st.SemNom.size() ? st.SemNom.at(w) : QString();
    // The day is written without a leading zero, as in "7 de Dezembro de 2026".
    st.extenso = QString::number(st.dia) + QStringLiteral(" de ") + st.mesNom +
                 QStringLiteral(" de ") + st.anoTx;
}

void DtaSepBar(int mode, const Variant& date, QString& text) {
    double number = 0;
    DtaLer(date, number);
    const DatasState& st = datasState();
    if (st.tx8.isEmpty()) {
        text.clear();
        return;
    }
    // Only an empty date is refused here, so out-of-range dates such as month 13 are still
    // written. Mode 2 turns "2026/12/07" into "26/12/07".
    const QString year = mode == 2 ? st.anoTx.right(2) : st.anoTx;
    text = year + u'/' + st.mesTx + u'/' + st.diaTx;
}

QString DtaFmt(const QString& code, const Variant& date) {
    double number = 0;
    DtaLer(date, number);
    int ok = 0;
    DtaVal(number, ok);
    // Invalid dates stop before DtaCal, so the derived fields below always belong to a valid date.
    if (!ok) return QString();
    DtaCal(number);
    const DatasState& st = datasState();
    const QString& c = code;
    if (c == u"A" || c == u"A4") return st.anoTx;
    if (c == u"A2") return st.anoTx.right(2);
    if (c == u"M") return st.mesTx;
    if (c == u"D") return st.diaTx;
    if (c == u"A/M") return st.anoTx + u'/' + st.mesTx;
    if (c == u"A/T") return st.anoTx + QStringLiteral("/T") + QString::number(st.trimestre);
    if (c == u"A/S") return st.anoTx + QStringLiteral("/S") + QString::number(st.semestre);
    if (c == u"M/D") return st.mesTx + u'/' + st.diaTx;
    if (c == u"AMD") return st.tx8;
    if (c == u"AM") return st.anoTx + st.mesTx;
    if (c == u"MD") return st.mesTx + st.diaTx;
    if (c == u"DIA") return st.diaSemNom;
    if (c == u"MES") return st.mesNom;
    if (c == u"MES3") return st.mesNom.left(3);
    if (c == u"EXT") return st.extenso;
    if (c == u"BAS") return st.amdBar;
    // Any unknown code, including lower-case ones, falls back to mm/dd/yy.
    return st.mdaBar;
}

} // namespace zv
