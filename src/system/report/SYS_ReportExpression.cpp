/*
 * Turns the text of an expression into a tree of nodes, ties the tree to a report's data and
 * computes its value as often as needed. The constructor parses the text by recursive descent,
 * each precedence level calling the next tighter one. Bind then walks the tree from the leaves up
 * and stores in the nodes the fields, functions and aggregates they name. Evaluation follows those
 * pointers without checking them, so Bind must have succeeded first. Variables are checked by Bind
 * but looked up by name at each evaluation.
 */
#include "system/report/SYS_ReportExpression.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/datasets/SYS_Field.h"
#include "system/report/SYS_ReportAggregate.h"
#include "system/report/SYS_ReportFunctions.h"
#include "system/report/SYS_ReportScope.h"
#include "system/report/SYS_ReportValue.h"

#include <vector>

enum class TExprOp {
  Literal, Field, Variable, Page, TotalPages, Neg, Not, Add, Sub, Mul, Div,
  Eq, Ne, Lt, Gt, Le, Ge, And, Or, Iif, Call, Aggregate
};

// The parser fills the operator, names, literal and arguments; BindNode fills the last three
// members, which are null until then. The field and the function belong to others, the aggregate
// to the node.
struct TSYS_ReportExpression::TNode {
  TExprOp nOp;
  QVariant value;        // a literal
  QString sName, sField; // variable, function, dataset and field, aggregate band
  std::vector<std::unique_ptr<TNode>> aArgs;
  TSYS_Field* pField = nullptr;
  const TSYS_ReportFunctions::TEntry* pFunction = nullptr;
  std::unique_ptr<TSYS_ReportAggregate> pAggregate;
};

using TNode = TSYS_ReportExpression::TNode;

namespace {

// The other members keep their defaults; the caller fills those its operator needs.
std::unique_ptr<TNode> MakeNode(TExprOp nOp) {
  auto p = std::make_unique<TNode>();
  p->nOp = nOp;
  return p;
}

// The left operand is argument 0 and the right one argument 1, the order Binary relies on.
std::unique_ptr<TNode> MakeBinary(TExprOp nOp, std::unique_ptr<TNode> a, std::unique_ptr<TNode> b) {
  auto p = MakeNode(nOp);
  p->aArgs.push_back(std::move(a));
  p->aArgs.push_back(std::move(b));
  return p;
}

// The "#" lets Page# and TotalPages# read as one name. Digits count too, but Primary tests for a
// number first, so a bare name cannot start with one.
bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('#'); }

} // namespace

// Recursive descent over the text, lowest precedence first: or, and, not,
// comparison, + -, * /, unary minus, primary.
class TSYS_ReportExpression::TParser {
public:
  explicit TParser(const QString& s) : s(s) {}

  // Text left after a complete expression is an error: "1 2" parses 1 and then fails at the 2.
  std::unique_ptr<TNode> Parse() {
    auto p = Or();
    Blanks();
    if (n < s.size())
      Fail(QStringLiteral("nečakaný znak \"%1\"").arg(s[n]));
    return p;
  }
  // Set during parsing, so it is true even when TotalPages# stands in an IIF branch that is never
  // chosen.
  bool bTotalPages = false;

private:
  // The position reported counts from 1 and is where reading stopped, which for a malformed number
  // is just behind it. It never returns, so parsing methods may end with it instead of a return.
  [[noreturn]] void Fail(const QString& sWhat) const {
    throw EKolmar(QStringLiteral("výraz \"%1\" sa nedá spracovať: %2 na pozícii %3 !").arg(s, sWhat).arg(n + 1));
  }
  void Blanks() {
    while (n < s.size() && s[n].isSpace())
      ++n;
  }
  // Moves past blanks even when the answer is false; otherwise the position stays as it was.
  bool Peek(QLatin1StringView t) {
    Blanks();
    return QStringView(s).mid(n).startsWith(t, Qt::CaseInsensitive);
  }
  bool Take(QLatin1StringView t) {
    if (!Peek(t))
      return false;
    n += t.size();
    return true;
  }
  // A keyword only as a whole word: "and" but not "andrej".
  bool TakeWord(QLatin1StringView t) {
    // The character after the word decides: "or(" is the keyword, "order" is not.
    if (!Peek(t) || (n + t.size() < s.size() && IsNameChar(s[n + t.size()])))
      return false;
    n += t.size();
    return true;
  }
  void Expect(QLatin1StringView t) {
    if (!Take(t))
      Fail(QStringLiteral("očakáva sa \"%1\"").arg(t));
  }

  std::unique_ptr<TNode> Or() {
    auto p = And();
    // Looping instead of recursing groups operators of one level from the left. The operands come
    // from And, so "a or b and c" is a or (b and c).
    while (TakeWord(QLatin1StringView("or")))
      p = MakeBinary(TExprOp::Or, std::move(p), And());
    return p;
  }
  std::unique_ptr<TNode> And() {
    auto p = Not();
    while (TakeWord(QLatin1StringView("and")))
      p = MakeBinary(TExprOp::And, std::move(p), Not());
    return p;
  }
  // Binds looser than a comparison: "not a = b" negates the whole of a = b. Calling itself allows
  // "not not a".
  std::unique_ptr<TNode> Not() {
    if (!TakeWord(QLatin1StringView("not")))
      return Comparison();
    auto p = MakeNode(TExprOp::Not);
    p->aArgs.push_back(Not());
    return p;
  }
  std::unique_ptr<TNode> Comparison() {
    auto p = Sum();
    // The two-character operators must come first. If "<" were tried before "<=", "a <= b" would
    // leave "= b" as the right operand and fail.
    static const std::pair<QLatin1StringView, TExprOp> aOps[] = {
        {QLatin1StringView("<>"), TExprOp::Ne}, {QLatin1StringView("<="), TExprOp::Le},
        {QLatin1StringView(">="), TExprOp::Ge}, {QLatin1StringView("="), TExprOp::Eq},
        {QLatin1StringView("<"), TExprOp::Lt},  {QLatin1StringView(">"), TExprOp::Gt}};
    // At most one comparison per level: in "a < b < c" the second "<" is left over and Parse
    // rejects it. Comparing a comparison's result takes parentheses.
    for (const auto& [t, nOp] : aOps)
      if (Take(t))
        return MakeBinary(nOp, std::move(p), Sum());
    return p;
  }
  // Groups from the left, so 10 - 4 - 3 is (10 - 4) - 3 = 3, not 9.
  std::unique_ptr<TNode> Sum() {
    auto p = Product();
    for (;;) {
      if (Take(QLatin1StringView("+")))
        p = MakeBinary(TExprOp::Add, std::move(p), Product());
      else if (Take(QLatin1StringView("-")))
        p = MakeBinary(TExprOp::Sub, std::move(p), Product());
      else
        return p;
    }
  }
  std::unique_ptr<TNode> Product() {
    auto p = Unary();
    for (;;) {
      if (Take(QLatin1StringView("*")))
        p = MakeBinary(TExprOp::Mul, std::move(p), Unary());
      else if (Take(QLatin1StringView("/")))
        p = MakeBinary(TExprOp::Div, std::move(p), Unary());
      else
        return p;
    }
  }
  // Binds tighter than * and /, and as their operand it also allows a sign on the right, as in 2 *
  // -3.
  std::unique_ptr<TNode> Unary() {
    if (!Take(QLatin1StringView("-")))
      return Primary();
    auto p = MakeNode(TExprOp::Neg);
    p->aArgs.push_back(Unary());
    return p;
  }

  std::unique_ptr<TNode> Primary() {
    Blanks();
    if (n >= s.size())
      Fail(QStringLiteral("výraz je neúplný"));
    // Read after the blanks are skipped, so it is still the character at the position when the "("
    // below does not match.
    const QChar c = s[n];
    if (Take(QLatin1StringView("("))) {
      auto p = Or();
      Expect(QLatin1StringView(")"));
      return p;
    }
    if (c == QLatin1Char('\''))
      return Literal(QVariant(Quoted(QLatin1Char('\''))));
    if (c.isDigit())
      return Number();
    // A "<" here opens a reference, since an operand is expected; the comparison "<" is taken only
    // after a complete operand. Thus "1 < <LIMIT>" reads both correctly.
    if (c == QLatin1Char('<'))
      return Reference();
    if (c == QLatin1Char('"')) {
      const QString sDataSet = Quoted(QLatin1Char('"'));
      return FieldOf(sDataSet);
    }
    if (IsNameChar(c))
      return Name();
    Fail(QStringLiteral("nečakaný znak \"%1\"").arg(c));
  }

  static std::unique_ptr<TNode> Literal(QVariant v) {
    auto p = MakeNode(TExprOp::Literal);
    p->value = std::move(v);
    return p;
  }
  // 'it''s' or "Master Data": the text between the quotes, a doubled quote for one.
  QString Quoted(QChar q) {
    QString sText;
    // Starts on the opening quote and ends just behind the closing one. In 'it''s' the first inner
    // quote is followed by another, so one quote is added and both are passed; the last has no
    // partner and ends the text.
    for (++n; n < s.size(); ++n) {
      if (s[n] == q) {
        if (n + 1 < s.size() && s[n + 1] == q) {
          sText += q;
          ++n;
          continue;
        }
        ++n;
        return sText;
      }
      sText += s[n];
    }
    Fail(QStringLiteral("chýba koncová úvodzovka"));
  }
  // Whole numbers as integers, decimals as exact amounts.
  std::unique_ptr<TNode> Number() {
    const int nStart = n;
    // Takes every digit and point in a row, so 1.2.3 is judged as one number. A sign is not part
    // of it; Unary handles that.
    while (n < s.size() && (s[n].isDigit() || s[n] == QLatin1Char('.')))
      ++n;
    const QString sNumber = s.mid(nStart, n - nStart);
    if (!sNumber.contains(QLatin1Char('.')))
      return Literal(QVariant(sNumber.toLongLong()));
    const auto c = Currency::Parse(QStringView(sNumber));
    if (!c)
      Fail(QStringLiteral("\"%1\" nie je číslo").arg(sNumber));
    return Literal(QVariant::fromValue(*c));
  }
  // <Data."field">, <Data.field> or <VARIABLE>; names may hold blanks.
  std::unique_ptr<TNode> Reference() {
    const int nEnd = s.indexOf(QLatin1Char('>'), n);
    if (nEnd < 0)
      Fail(QStringLiteral("chýba \">\""));
    const QString sInner = s.mid(n + 1, nEnd - n - 1);
    // The last point separates the field, so the dataset name may itself hold points.
    // <Data."field"> splits at index 4 into Data and "field", whose quotes are then removed.
    const int nDot = sInner.lastIndexOf(QLatin1Char('.'));
    n = nEnd + 1;
    if (nDot < 0) {
      auto p = MakeNode(TExprOp::Variable);
      p->sName = sInner.trimmed();
      return p;
    }
    QString sField = sInner.mid(nDot + 1).trimmed();
    if (sField.size() >= 2 && sField.startsWith(QLatin1Char('"')) && sField.endsWith(QLatin1Char('"')))
      sField = sField.mid(1, sField.size() - 2);
    return FieldNode(sInner.left(nDot).trimmed(), sField);
  }
  static std::unique_ptr<TNode> FieldNode(const QString& sDataSet, const QString& sField) {
    auto p = MakeNode(TExprOp::Field);
    p->sName = sDataSet;
    p->sField = sField;
    return p;
  }
  // After a dataset name: ."field" or .field.
  std::unique_ptr<TNode> FieldOf(const QString& sDataSet) {
    // Blanks are accepted before the point after a quoted dataset name; after a bare name, Name
    // wants the point to follow at once.
    Expect(QLatin1StringView("."));
    Blanks();
    if (n < s.size() && s[n] == QLatin1Char('"'))
      return FieldNode(sDataSet, Quoted(QLatin1Char('"')));
    return FieldNode(sDataSet, Identifier());
  }
  QString Identifier() {
    Blanks();
    const int nStart = n;
    while (n < s.size() && IsNameChar(s[n]))
      ++n;
    if (n == nStart)
      Fail(QStringLiteral("očakáva sa názov"));
    return s.mid(nStart, n - nStart);
  }

  std::unique_ptr<TNode> Name() {
    const QString sName = Identifier();
    const QString sUpper = sName.toUpper();
    // The order of these tests matters: a point or a parenthesis after the name wins over the
    // reserved words, so Page.total is a field of the dataset Page.
    if (n < s.size() && s[n] == QLatin1Char('.'))
      return FieldOf(sName);
    if (Take(QLatin1StringView("(")))
      return Call(sName);
    if (sUpper == QLatin1String("TRUE") || sUpper == QLatin1String("FALSE"))
      return Literal(QVariant(sUpper == QLatin1String("TRUE")));
    if (sUpper == QLatin1String("PAGE#") || sUpper == QLatin1String("PAGE"))
      return MakeNode(TExprOp::Page);
    if (sUpper == QLatin1String("TOTALPAGES#") || sUpper == QLatin1String("TOTALPAGES")) {
      bTotalPages = true;
      return MakeNode(TExprOp::TotalPages);
    }
    auto p = MakeNode(TExprOp::Variable);
    p->sName = sName;
    return p;
  }
  std::unique_ptr<TNode> Call(const QString& sName) {
    const QString sUpper = sName.toUpper();
    auto p = MakeNode(sUpper == QLatin1String("IIF") ? TExprOp::Iif : TExprOp::Call);
    p->sName = sName;
    // Must be decided before the argument list is read, because the band would otherwise be parsed
    // as an expression and become a variable.
    if (sUpper == QLatin1String("SUM") || sUpper == QLatin1String("COUNT"))
      return Aggregate(std::move(p), sUpper == QLatin1String("SUM"));
    if (!Take(QLatin1StringView(")"))) {
      do
        p->aArgs.push_back(Or());
      while (Take(QLatin1StringView(",")));
      Expect(QLatin1StringView(")"));
    }
    // The count is checked here because BindNode checks it only for registered functions, and Eval
    // indexes the arguments directly.
    if (p->nOp == TExprOp::Iif && p->aArgs.size() != 3)
      Fail(QStringLiteral("IIF potrebuje tri argumenty"));
    return p;
  }
  // SUM(expression, Band) and COUNT(Band): the band is a name, not a value.
  std::unique_ptr<TNode> Aggregate(std::unique_ptr<TNode> p, bool bSum) {
    // SUM keeps one argument and COUNT none, which is how BindNode tells them apart. The band goes
    // into sField.
    p->nOp = TExprOp::Aggregate;
    if (bSum) {
      p->aArgs.push_back(Or());
      Expect(QLatin1StringView(","));
    }
    p->sField = Identifier();
    Expect(QLatin1StringView(")"));
    return p;
  }

  // Only a reference, so the text must outlive the parser; n is the index of the next unread
  // character.
  const QString& s;
  int n = 0;
};

namespace {

// Declared ahead because Binary and Eval call each other.
QVariant Eval(const TNode& node, TSYS_ReportScope& scope);

bool IsText(const QVariant& v) { return v.typeId() == QMetaType::QString; }
bool IsMoney(const QVariant& v) { return v.metaType() == QMetaType::fromType<Currency>(); }

// Numbers keep their kind: integers stay integers, amounts stay exact, and a double
// is used only when a double takes part.
QVariant Arithmetic(TExprOp nOp, const QVariant& a, const QVariant& b) {
  if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double) {
    const double x = ReportFloat(a), y = ReportFloat(b);
    switch (nOp) {
    case TExprOp::Add: return QVariant(x + y);
    case TExprOp::Sub: return QVariant(x - y);
    case TExprOp::Mul: return QVariant(x * y);
    default:
      if (y == 0)
        throw EKolmar(QStringLiteral("Delenie nulou."));
      return QVariant(x / y);
    }
  }
  // Division is excluded so that two whole numbers are divided as amounts, not by integer
  // division, which would cut 7 / 2 to 3. A null operand counts as 0 here.
  if (nOp != TExprOp::Div && !IsMoney(a) && !IsMoney(b)) {
    const qint64 x = a.toLongLong(), y = b.toLongLong();
    return QVariant(nOp == TExprOp::Add ? x + y : nOp == TExprOp::Sub ? x - y : x * y);
  }
  const Currency x = ReportCurrency(a), y = ReportCurrency(b);
  switch (nOp) {
  case TExprOp::Add: return QVariant::fromValue(x + y);
  case TExprOp::Sub: return QVariant::fromValue(x - y);
  case TExprOp::Mul: return QVariant::fromValue(x * y);
  default: return QVariant::fromValue(x / y);
  }
}

// Only the sign of the result has meaning; the text comparison may return values other than -1 and
// 1.
int Compare(const QVariant& a, const QVariant& b) {
  // One null beside a number is compared as a number, while two nulls fall through to the text
  // comparison.
  if ((IsReportNumber(a) || a.isNull()) && (IsReportNumber(b) || b.isNull()) && !(a.isNull() && b.isNull())) {
    if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double) {
      const double x = ReportFloat(a), y = ReportFloat(b);
      return x < y ? -1 : x > y ? 1 : 0;
    }
    const Currency x = ReportCurrency(a), y = ReportCurrency(b);
    return x < y ? -1 : x > y ? 1 : 0;
  }
  // Only two dates compare as dates; a date beside another kind is compared as text, with letter
  // case significant.
  if (a.typeId() == QMetaType::QDate && b.typeId() == QMetaType::QDate)
    return a.toDate() < b.toDate() ? -1 : a.toDate() > b.toDate() ? 1 : 0;
  return ReportText(a).compare(ReportText(b));
}

QVariant Binary(const TNode& node, TSYS_ReportScope& scope) {
  const QVariant a = Eval(*node.aArgs[0], scope);
  // The right side is not evaluated once the left decides, so "x <> 0 and 10 / x > 2" never
  // divides by a zero x. The result is a plain Boolean in either case.
  if (node.nOp == TExprOp::And && !ReportBool(a))
    return QVariant(false);
  if (node.nOp == TExprOp::Or && ReportBool(a))
    return QVariant(true);
  const QVariant b = Eval(*node.aArgs[1], scope);
  switch (node.nOp) {
  case TExprOp::And:
  case TExprOp::Or: return QVariant(ReportBool(b));
  case TExprOp::Eq: return QVariant(Compare(a, b) == 0);
  case TExprOp::Ne: return QVariant(Compare(a, b) != 0);
  case TExprOp::Lt: return QVariant(Compare(a, b) < 0);
  case TExprOp::Gt: return QVariant(Compare(a, b) > 0);
  case TExprOp::Le: return QVariant(Compare(a, b) <= 0);
  case TExprOp::Ge: return QVariant(Compare(a, b) >= 0);
  default: break;
  }
  // A text on either side makes + join. With grouping from the left, 1 + 2 + 'a' adds first and
  // then joins, while 'a' + 1 + 2 joins twice.
  if (node.nOp == TExprOp::Add && (IsText(a) || IsText(b) || (a.isNull() && b.isNull())))
    return QVariant(ReportText(a) + ReportText(b));
  return Arithmetic(node.nOp, a, b);
}

QVariant Eval(const TNode& node, TSYS_ReportScope& scope) {
  switch (node.nOp) {
  case TExprOp::Literal: return node.value;
  case TExprOp::Field: return ReportValue(node.pField->Value());
  case TExprOp::Variable: return ReportValue(scope.Variable(node.sName));
  case TExprOp::Page: return QVariant(qint64(scope.Page()));
  case TExprOp::TotalPages: return QVariant(qint64(scope.TotalPages()));
  // Subtracting from an integer zero keeps the operand's kind: an integer, amount or double stays
  // one.
  case TExprOp::Neg: return Arithmetic(TExprOp::Sub, QVariant(qint64(0)), Eval(*node.aArgs[0], scope));
  case TExprOp::Not: return QVariant(!ReportBool(Eval(*node.aArgs[0], scope)));
  // Only the chosen branch is evaluated, so IIF(x = 0, 0, 10 / x) does not divide when x is 0.
  case TExprOp::Iif: return Eval(*node.aArgs[ReportBool(Eval(*node.aArgs[0], scope)) ? 1 : 2], scope);
  case TExprOp::Aggregate: return node.pAggregate->Value();
  case TExprOp::Call: {
    QVariantList aArgs;
    for (const auto& p : node.aArgs)
      aArgs << Eval(*p, scope);
    return ReportValue(node.pFunction->fFunction(scope.Report(), aArgs));
  }
  default: return Binary(node, scope);
  }
}

void BindNode(TNode& node, TSYS_ReportScope& scope) {
  // Arguments first, so an aggregate's argument is fully bound before the aggregate is handed to
  // the scope.
  for (auto& p : node.aArgs)
    BindNode(*p, scope);
  switch (node.nOp) {
  case TExprOp::Field: node.pField = &scope.ResolveField(node.sName, node.sField); break;
  case TExprOp::Variable: scope.ResolveVariable(node.sName); break;
  case TExprOp::Call: {
    // Points into the function registry, so the registry must not change while the bound
    // expression is in use.
    node.pFunction = TSYS_ReportFunctions::Instance().Find(node.sName);
    if (!node.pFunction)
      throw EKolmar(QStringLiteral("funkcia \"%1\" neexistuje !").arg(node.sName));
    const int nArgs = int(node.aArgs.size());
    if (nArgs < node.pFunction->nMinArgs || nArgs > node.pFunction->nMaxArgs)
      throw EKolmar(QStringLiteral("funkcia \"%1\" má nesprávny počet argumentov !").arg(node.sName));
    break;
  }
  case TExprOp::Aggregate: {
    const TNode* pArg = node.aArgs.empty() ? nullptr : node.aArgs[0].get();
    TSYS_ReportAggregate::TArgument fArg;
    // The captured node lives on the heap and is owned by the tree, so its address survives a move
    // of the expression. For COUNT the function stays empty.
    if (pArg)
      fArg = [pArg](TSYS_ReportScope& s) { return Eval(*pArg, s); };
    node.pAggregate = std::make_unique<TSYS_ReportAggregate>(std::move(fArg));
    // The scope receives a reference to an object the node owns; binding again replaces that
    // object.
    scope.AddAggregate(*node.pAggregate, node.sField);
    break;
  }
  default: break;
  }
}

} // namespace

TSYS_ReportExpression::TSYS_ReportExpression(const QString& sText) : sText(sText) {
  // If parsing throws, no expression object comes into being, so an existing one has a tree until
  // it is moved from.
  TParser parser(this->sText);
  pRoot = parser.Parse();
  bTotalPages = parser.bTotalPages;
}

QString TSYS_ReportExpression::FieldText(const QString& sDataSet, const QString& sField) {
  // Doubles inner quotes, which Quoted undoes when the text is parsed: the name a"b becomes
  // "a""b".
  const auto quoted = [](const QString& sName) {
    return QLatin1Char('"') + QString(sName).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
  };
  return quoted(sDataSet) + QLatin1Char('.') + quoted(sField);
}

// Defined here because destroying the tree needs the complete TNode, which the header only
// declares. A moved-from expression has no tree and must not be bound or evaluated.
TSYS_ReportExpression::~TSYS_ReportExpression() = default;
TSYS_ReportExpression::TSYS_ReportExpression(TSYS_ReportExpression&&) noexcept = default;
TSYS_ReportExpression& TSYS_ReportExpression::operator=(TSYS_ReportExpression&&) noexcept = default;

void TSYS_ReportExpression::Bind(TSYS_ReportScope& scope) { BindNode(*pRoot, scope); }

QVariant TSYS_ReportExpression::Evaluate(TSYS_ReportScope& scope) const { return Eval(*pRoot, scope); }
