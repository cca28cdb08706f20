/*
 * Implements the script language's arithmetic, concatenation, logical, comparison and truth
 * operators on Variant values, raising run-time errors as VbError. Add, Sub and Mul share arith,
 * which tries Integer/Long and Double fast paths first, then reduces each operand to a plain
 * number with numericOperand, takes the higher Rank of the two and builds the result with
 * fromInteger, fromReal or fromCurrency, which widen or raise Overflow. The logical operators
 * share logicOperand and applyLogic and treat Null as unknown. Every relational operator maps the
 * Order that compare gives, and Null yields Null.
 */
#include "Operators.h"

#include "Convert.h"
#include "Dispatch.h"
#include "Text.h"
#include "ValueLimit.h"

#include <cmath>
#include <limits>

namespace zv {

namespace {

// Arithmetic rank of an operand after the Empty/Null/String rules: the result of an
// operation takes the higher rank of its operands and widens further on overflow.
enum Rank { RByte, RInteger, RLong, RSingle, RDouble, RCurrency, RDate };

// Empty and Boolean rank as Integer, and any type not listed ranks as Double. The enum order
// matters: callers take std::max of two ranks, so Currency outranks Double and Date outranks
// everything.
Rank rankOf(const Variant& v) {
    switch (v.varType()) {
    case vbByte:
        return RByte;
    case vbEmpty:
    case vbInteger:
    case vbBoolean:
        return RInteger;
    case vbLong:
        return RLong;
    case vbSingle:
        return RSingle;
    case vbCurrency:
        return RCurrency;
    case vbDate:
        return RDate;
    default:
        return RDouble;
    }
}

// Turns an operand into a plain numeric Variant: objects give their default value, Strings
// their number (13 when not numeric), arrays and Error values 13.
const Variant& numericOperand(const Variant& v, Variant& holder) {
    switch (v.varType()) {
    case vbString:
        holder = Variant(toDouble(v));
        return holder;
    case vbObject: {
        Variant value = dereference(v);
        if (value.isObject() || value.isArray() || value.isError())
            throw VbError(err::TypeMismatch);
        holder = value.isString() ? Variant(toDouble(value)) : std::move(value);
        return holder;
    }
    case vbError:
        throw VbError(err::TypeMismatch);
    default:
        if (v.isArray()) throw VbError(err::TypeMismatch);
        return v;
    }
}

// Gives the value only for Byte, Integer, Long and Boolean; every other type yields 0. Callers use
// it only after checking that the rank is at most RLong.
int64_t integral(const Variant& v) {
    switch (v.varType()) {
    case vbInteger:
        return v.rawInteger();
    case vbLong:
        return v.rawLong();
    case vbByte:
        return v.rawByte();
    case vbBoolean:
        return v.rawBoolean() ? -1 : 0;
    default:
        return 0; // Empty
    }
}

// Picks the narrowest subtype that the rank allows and that holds r. For example, Integer 32767 +
// 1 at RInteger gives Long 32768, and Byte 200 + 100 gives Integer 300. An RLong result stays Long
// even when small. A value outside the 32-bit range becomes a Double rather than an error.
Variant fromInteger(int64_t r, Rank rank) {
    if (rank == RByte && r >= 0 && r <= 255) return Variant(uint8_t(r));
    if (rank <= RInteger && r >= -32768 && r <= 32767) return Variant(int16_t(r));
    if (r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max())
        return Variant(int32_t(r));
    return Variant(double(r));
}

// A Single result that exceeds float's range comes back as a Double, not as an error. A Date
// outside [-657434, 2958466) raises Overflow.
Variant fromReal(double r, Rank rank) {
    if (std::isnan(r) || std::isinf(r)) throw VbError(err::Overflow);
    if (rank == RSingle && std::fabs(r) <= double(std::numeric_limits<float>::max()))
        return Variant(float(r));
    if (rank == RDate) {
        if (r < -657434.0 || r >= 2958466.0) throw VbError(err::Overflow);
        return Variant::date(r);
    }
    return Variant(r);
}

// scaled is the value times 10000. nearbyint rounds with the current rounding mode. The negated
// test also catches NaN, which fails every comparison.
Variant fromCurrency(double scaled) {
    double r = std::nearbyint(scaled);
    if (!(std::fabs(r) <= 9.2233720368547758e18)) throw VbError(err::Overflow);
    return Variant::currencyScaled(int64_t(r));
}

// Two texts one after the other (7 past the value size limit).
QString joined(const QString& a, const QString& b) {
    // The lengths are added in 64 bits, so the limit check sees the true total even when it
    // exceeds int's range.
    checkTextLength(int64_t(a.size()) + b.size());
    return a + b;
}

enum class Arith { Add, Sub, Mul };

Variant arith(Arith op, const Variant& a0, const Variant& b0) {
    // Fast path: the common Integer/Long cases without any conversion.
    int ta = a0.varType(), tb = b0.varType();
    // Both operands are at most 32 bits, so the sum, difference or product fits in int64 without
    // overflow. For example, Integer 200 * 200 = 40000 becomes a Long.
    if ((ta == vbInteger || ta == vbLong) && (tb == vbInteger || tb == vbLong)) {
        int64_t x = ta == vbInteger ? a0.rawInteger() : a0.rawLong();
        int64_t y = tb == vbInteger ? b0.rawInteger() : b0.rawLong();
        int64_t r = op == Arith::Add ? x + y : op == Arith::Sub ? x - y : x * y;
        return fromInteger(r, (ta == vbLong || tb == vbLong) ? RLong : RInteger);
    }
    if (ta == vbDouble && tb == vbDouble) {
        double x = a0.rawDouble(), y = b0.rawDouble();
        return fromReal(op == Arith::Add ? x + y : op == Arith::Sub ? x - y : x * y, RDouble);
    }
    // Null on either side returns Null before any conversion, so a non-numeric String beside Null
    // raises no error.
    if (a0.isNull() || b0.isNull()) return Variant::null();
    Variant ha, hb;
    const Variant& a = numericOperand(a0, ha);
    const Variant& b = numericOperand(b0, hb);
    // An object's default value may itself be Null.
    if (a.isNull() || b.isNull()) return Variant::null();
    Rank ra = rankOf(a), rb = rankOf(b);
    Rank rank = std::max(ra, rb);
    // A Single holds a Long's digits only approximately: the two give a Double.
    if (rank == RSingle && (ra == RLong || rb == RLong)) rank = RDouble;
    // Dates: date + number stays a date; date - date is a number of days; products are numbers.
    if (rank == RDate) {
        // Operands ranked Date or lower are all combined as doubles here, and only Date + x and
        // Date - number keep the Date subtype.
        double x = a.numericValue(), y = b.numericValue();
        if (op == Arith::Add) return fromReal(x + y, RDate);
        if (op == Arith::Sub)
            return fromReal(x - y, (ra == RDate && rb == RDate) ? RDouble : RDate);
        return fromReal(x * y, RDouble);
    }
    if (rank == RCurrency) {
        const bool real = ra == RSingle || ra == RDouble || rb == RSingle || rb == RDouble;
        if (op == Arith::Mul) {
            // A product with a Single or a Double is a Double; with a whole number a Currency.
            if (real) return fromReal(a.numericValue() * b.numericValue(), RDouble);
            // A whole operand is scaled by 10000 so both factors are in units of 1/10000. Dividing
            // the product by 10000 restores that scale: 1.5 (15000) * 2 (20000) gives 300000000 /
            // 10000 = 30000, which is Currency 3.
            double x = ra == RCurrency ? double(a.rawCurrency()) : a.numericValue() * 10000.0;
            double y = rb == RCurrency ? double(b.rawCurrency()) : b.numericValue() * 10000.0;
            return fromCurrency(x * y / 10000.0);
        }
        // A sum or difference stays a Currency: the other operand is first made one (rounded to
        // four decimals), then the two are added exactly.
        const int64_t x = CCur(a), y = CCur(b);
        int64_t r = 0;
        // An exact 64-bit sum that overflows raises Overflow instead of wrapping.
        if (op == Arith::Add ? __builtin_add_overflow(x, y, &r) : __builtin_sub_overflow(x, y, &r))
            throw VbError(err::Overflow);
        return Variant::currencyScaled(r);
    }
    // This covers Byte, Integer, Long, Empty and Boolean. Boolean True + True = -1 + -1 gives
    // Integer -2.
    if (rank <= RLong) {
        int64_t x = integral(a), y = integral(b);
        int64_t r = op == Arith::Add ? x + y : op == Arith::Sub ? x - y : x * y;
        return fromInteger(r, rank);
    }
    double x = a.numericValue(), y = b.numericValue();
    return fromReal(op == Arith::Add ? x + y : op == Arith::Sub ? x - y : x * y, rank);
}

// The operand of \, Mod and the bitwise operators: rounded half to even to a whole number,
// with the rank that decides the result's subtype (Integer or Long; Byte for two Bytes).
struct WholeOperand {
    int64_t value;
    Rank rank;
};

// Whole ranks pass through unrounded. Currency is unscaled before rounding, so 2.5 becomes 2 and
// 3.5 becomes 4. Any value that is not whole yields RLong, so the quotient of two Doubles is a
// Long, and a value beyond the Long range raises Overflow.
WholeOperand wholeOperand(const Variant& v0) {
    Variant holder;
    const Variant& v = numericOperand(v0, holder);
    Rank r = rankOf(v);
    if (r <= RLong) return {integral(v), r};
    double d = roundHalfEven(v.isCurrency() ? double(v.rawCurrency()) / 10000.0 : v.numericValue());
    if (!(d >= -2147483648.0 && d <= 2147483647.0)) throw VbError(err::Overflow);
    return {int64_t(d), RLong};
}

// A Boolean operand of the logical operators, or a whole number.
struct LogicOperand {
    bool isBool;
    bool isNull;
    WholeOperand whole;
};

// A String that booleanText recognizes counts as a Boolean, and any other String goes on as a
// number. An object is judged by its default value.
LogicOperand logicOperand(const Variant& v) {
    if (v.isNull()) return {false, true, {0, RInteger}};
    if (v.isBoolean()) return {true, false, {v.rawBoolean() ? -1 : 0, RInteger}};
    if (v.isString()) {
        if (auto b = booleanText(v.rawString())) return {true, false, {*b ? -1 : 0, RInteger}};
    }
    if (v.isObject()) return logicOperand(dereference(v));
    return {false, false, wholeOperand(v)};
}

enum class Logic { And, Or, Xor, Eqv, Imp };

// The bitwise forms give the logical results because True is -1 (all bits set) and False is 0. For
// example, Eqv of -1 and 0 is ~(-1) = 0. The final return is reached only for a value outside the
// enum.
int64_t applyLogic(Logic op, int64_t x, int64_t y) {
    switch (op) {
    case Logic::And:
        return x & y;
    case Logic::Or:
        return x | y;
    case Logic::Xor:
        return x ^ y;
    case Logic::Eqv:
        return ~(x ^ y);
    case Logic::Imp:
        return ~x | y;
    }
    return 0;
}

Variant logic(Logic op, const Variant& a0, const Variant& b0) {
    // Two Booleans skip the operand analysis, and the nonzero test turns the bit result back into
    // a Boolean.
    if (a0.isBoolean() && b0.isBoolean())
        return Variant(applyLogic(op, a0.rawBoolean() ? -1 : 0, b0.rawBoolean() ? -1 : 0) != 0);
    LogicOperand a = logicOperand(a0), b = logicOperand(b0);
    if (a.isNull || b.isNull) {
        // Null is "unknown": the result is known only where the other side decides it.
        const LogicOperand& other = a.isNull ? b : a;
        if (a.isNull && b.isNull) return Variant::null();
        int64_t o = other.whole.value;
        switch (op) {
        case Logic::And:
            // And with False or 0 is known regardless of the Null side. A 0 number keeps its own
            // subtype.
            if (o == 0) return other.isBool ? Variant(false) : fromInteger(0, other.whole.rank);
            return Variant::null();
        case Logic::Or:
            if (other.isBool && o != 0) return Variant(true);
            // For a number, only -1 (all bits set) decides Or. Null Or 5 stays Null.
            if (!other.isBool && o == -1) return fromInteger(-1, other.whole.rank);
            return Variant::null();
        case Logic::Imp:
            if (a.isNull) { // Null Imp b
                if (b.isBool && b.whole.value != 0) return Variant(true);
                if (!b.isBool && b.whole.value == -1) return fromInteger(-1, b.whole.rank);
                return Variant::null();
            }
            // a Imp Null
            if (a.whole.value == 0) return a.isBool ? Variant(true) : fromInteger(-1, a.whole.rank);
            return Variant::null();
        default:
            // Xor and Eqv with a Null side always give Null.
            return Variant::null();
        }
    }
    int64_t r = applyLogic(op, a.whole.value, b.whole.value);
    if (a.isBool && b.isBool) return Variant(r != 0);
    // A Boolean beside a number counts as Integer. The bit result is cut to the subtype: two Bytes
    // keep the low 8 bits, Integer keeps 16 and everything else keeps 32.
    Rank rank = std::max(a.isBool ? RInteger : a.whole.rank, b.isBool ? RInteger : b.whole.rank);
    if (rank == RByte) return Variant(uint8_t(r & 0xFF));
    if (rank <= RInteger) return Variant(int16_t(r));
    return Variant(int32_t(r));
}

// Strings, objects, arrays, Errors and Null are not numeric-like, so compare must settle them
// first.
bool numericLike(const Variant& v) {
    return v.isNumber() || v.isBoolean() || v.isDate() || v.isEmpty();
}

template <typename T> Order orderOf(T x, T y) {
    return x < y ? Order::Less : x > y ? Order::Greater : Order::Equal;
}

Variant relational(const Variant& a, const Variant& b, CompareMode mode, bool (*test)(Order)) {
    Order o = compare(a, b, mode);
    if (o == Order::Null) return Variant::null();
    return Variant(test(o));
}

} // namespace

Variant opAdd(const Variant& a, const Variant& b) {
    int ta = a.varType(), tb = b.varType();
    // Two Strings are joined, not added. A String beside a number goes to arith, which converts
    // the String, so "1" + 2 gives 3.
    if (ta == vbString && tb == vbString) return Variant(joined(a.rawString(), b.rawString()));
    // Empty + String is the String; String + Empty likewise.
    if (ta == vbString && tb == vbEmpty) return a;
    if (ta == vbEmpty && tb == vbString) return b;
    return arith(Arith::Add, a, b);
}

Variant opSub(const Variant& a, const Variant& b) {
    return arith(Arith::Sub, a, b);
}

Variant opMul(const Variant& a, const Variant& b) {
    return arith(Arith::Mul, a, b);
}

Variant opDiv(const Variant& a0, const Variant& b0) {
    if (a0.isNull() || b0.isNull()) return Variant::null();
    Variant ha, hb;
    const Variant& a = numericOperand(a0, ha);
    const Variant& b = numericOperand(b0, hb);
    if (a.isNull() || b.isNull()) return Variant::null();
    double x = a.numericValue(), y = b.numericValue();
    // 0 / 0 raises Overflow and any other x / 0 raises DivisionByZero.
    if (y == 0) throw VbError(x == 0 ? err::Overflow : err::DivisionByZero);
    // A Single quotient needs a Single and no operand wider than an Integer besides it.
    Rank ra = rankOf(a), rb = rankOf(b);
    // Integer / Integer gives a Double, and Single / Integer gives a Single. Single / Long, and
    // any Currency or Date operand, give a Double.
    bool single = std::max(ra, rb) == RSingle && ra != RLong && rb != RLong;
    return fromReal(x / y, single ? RSingle : RDouble);
}

Variant opIntDiv(const Variant& a, const Variant& b) {
    if (a.isNull() || b.isNull()) return Variant::null();
    WholeOperand x = wholeOperand(a), y = wholeOperand(b);
    if (y.value == 0) throw VbError(err::DivisionByZero);
    return fromInteger(x.value / y.value, std::max(x.rank, y.rank));
}

Variant opMod(const Variant& a, const Variant& b) {
    if (a.isNull() || b.isNull()) return Variant::null();
    WholeOperand x = wholeOperand(a), y = wholeOperand(b);
    if (y.value == 0) throw VbError(err::DivisionByZero);
    return fromInteger(x.value % y.value, std::max(x.rank, y.rank));
}

Variant opPow(const Variant& a0, const Variant& b0) {
    if (a0.isNull() || b0.isNull()) return Variant::null();
    double x = toDouble(a0), y = toDouble(b0);
    double r = std::pow(x, y);
    // A NaN result, such as (-8) ^ 0.5, raises InvalidCall. An infinite result raises
    // DivisionByZero when the base is 0 (0 ^ -1) and Overflow otherwise.
    if (std::isnan(r)) throw VbError(err::InvalidCall);
    if (std::isinf(r)) throw VbError(x == 0 ? err::DivisionByZero : err::Overflow);
    return Variant(r);
}

Variant opNeg(const Variant& a0) {
    switch (a0.varType()) {
    case vbNull:
        return Variant::null();
    case vbEmpty:
        return Variant(int16_t(0));
    case vbInteger:
        // Negating Integer -32768 gives 32768, which fromInteger widens to Long.
        return fromInteger(-int64_t(a0.rawInteger()), RInteger);
    case vbLong:
        return fromInteger(-int64_t(a0.rawLong()), RLong);
    case vbBoolean:
        // Minus True (-1) is 1 and minus False is 0.
        return Variant(int16_t(a0.rawBoolean() ? 1 : 0));
    case vbByte:
        // Negating a Byte gives an Integer, so -200 is representable.
        return Variant(int16_t(-int(a0.rawByte())));
    case vbSingle:
        return Variant(-a0.rawSingle());
    case vbDouble:
        return Variant(-a0.rawDouble());
    case vbDate:
        return Variant::date(-a0.rawDate());
    case vbCurrency:
        return Variant::currencyScaled(-a0.rawCurrency());
    // Strings and objects are first reduced to a plain number; arrays and Error values raise
    // TypeMismatch in numericOperand.
    default: {
        Variant h;
        const Variant& a = numericOperand(a0, h);
        return opNeg(Variant(a));
    }
    }
}

Variant opConcat(const Variant& a, const Variant& b) {
    if (a.isNull() && b.isNull()) return Variant::null();
    if (a.isString() && b.isString()) return Variant(joined(a.rawString(), b.rawString()));
    // A single Null side counts as empty text, so Null & "a" gives "a". Only two Nulls give Null.
    QString x = a.isNull() ? QString() : toText(a);
    QString y = b.isNull() ? QString() : toText(b);
    return Variant(joined(x, y));
}

Variant opNot(const Variant& a) {
    switch (a.varType()) {
    case vbNull:
        return Variant::null();
    case vbBoolean:
        return Variant(!a.rawBoolean());
    case vbEmpty:
        // Not Empty is Integer -1, the complement of 0.
        return Variant(int16_t(-1));
    case vbInteger:
        return Variant(int16_t(~a.rawInteger()));
    case vbByte:
        return Variant(uint8_t(~a.rawByte()));
    case vbLong:
        return Variant(int32_t(~a.rawLong()));
    // Other subtypes go through logicOperand. Boolean text gives a Boolean, and any other value is
    // rounded and complemented as a Long. For example, Not 2.5 rounds to 2 and gives -3.
    default: {
        LogicOperand o = logicOperand(a);
        if (o.isNull) return Variant::null();
        if (o.isBool) return Variant(o.whole.value == 0);
        return Variant(int32_t(~o.whole.value));
    }
    }
}

Variant opAnd(const Variant& a, const Variant& b) {
    return logic(Logic::And, a, b);
}
Variant opOr(const Variant& a, const Variant& b) {
    return logic(Logic::Or, a, b);
}
Variant opXor(const Variant& a, const Variant& b) {
    return logic(Logic::Xor, a, b);
}
Variant opEqv(const Variant& a, const Variant& b) {
    return logic(Logic::Eqv, a, b);
}
Variant opImp(const Variant& a, const Variant& b) {
    return logic(Logic::Imp, a, b);
}

Order compare(const Variant& a, const Variant& b, CompareMode mode) {
    int ta = a.varType(), tb = b.varType();
    // Two Strings are compared first, by compareText under mode.
    if (ta == vbString && tb == vbString) {
        int c = compareText(a.rawString(), b.rawString(), mode);
        return c < 0 ? Order::Less : c > 0 ? Order::Greater : Order::Equal;
    }
    if (ta == vbNull || tb == vbNull) return Order::Null;
    // Each side goes through dereference and the pair is compared again.
    if (ta == vbObject || tb == vbObject) return compare(dereference(a), dereference(b), mode);
    if (a.isArray() || b.isArray() || ta == vbError || tb == vbError)
        throw VbError(err::TypeMismatch);
    // Any non-String sorts before a String, except Empty, which stands for "".
    if (ta == vbString || tb == vbString) {
        // Empty stands for "" beside a String; a number sorts before any String.
        if (ta == vbEmpty) return compare(Variant(QString()), b, mode);
        if (tb == vbEmpty) return compare(a, Variant(QString()), mode);
        return ta == vbString ? Order::Greater : Order::Less;
    }
    // Integer and Long compare exactly as int64, and two Currencies compare exactly on their
    // scaled values. Every other numeric-like pair compares as doubles.
    if ((ta == vbInteger || ta == vbLong) && (tb == vbInteger || tb == vbLong))
        return orderOf<int64_t>(integral(a), integral(b));
    if (ta == vbCurrency && tb == vbCurrency) return orderOf(a.rawCurrency(), b.rawCurrency());
    if (numericLike(a) && numericLike(b)) return orderOf(a.numericValue(), b.numericValue());
    throw VbError(err::TypeMismatch);
}

Variant opEq(const Variant& a, const Variant& b, CompareMode m) {
    return relational(a, b, m, [](Order o) { return o == Order::Equal; });
}
Variant opNe(const Variant& a, const Variant& b, CompareMode m) {
    return relational(a, b, m, [](Order o) { return o != Order::Equal; });
}
Variant opLt(const Variant& a, const Variant& b, CompareMode m) {
    return relational(a, b, m, [](Order o) { return o == Order::Less; });
}
Variant opLe(const Variant& a, const Variant& b, CompareMode m) {
    // Le is "not Greater" and Ge is "not Less", so Equal satisfies both.
    return relational(a, b, m, [](Order o) { return o != Order::Greater; });
}
Variant opGt(const Variant& a, const Variant& b, CompareMode m) {
    return relational(a, b, m, [](Order o) { return o == Order::Greater; });
}
Variant opGe(const Variant& a, const Variant& b, CompareMode m) {
    return relational(a, b, m, [](Order o) { return o != Order::Less; });
}

// Is compares object identity (rawObject) and requires both sides to be objects.
bool opIs(const Variant& a, const Variant& b) {
    if (!a.isObject() || !b.isObject()) throw VbError(err::ObjectRequired);
    return a.rawObject() == b.rawObject();
}

// Null and Empty are False, a String goes through CBool and an object is judged by its default
// value. Any nonzero number is True.
bool truthOf(const Variant& v) {
    switch (v.varType()) {
    case vbBoolean:
        return v.rawBoolean();
    case vbNull:
    case vbEmpty:
        return false;
    case vbString:
        return CBool(v);
    case vbObject:
        return truthOf(dereference(v));
    case vbError:
        throw VbError(err::TypeMismatch);
    default:
        if (v.isArray()) throw VbError(err::TypeMismatch);
        return v.numericValue() != 0;
    }
}

} // namespace zv
