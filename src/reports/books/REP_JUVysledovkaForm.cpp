/*
 * Collects the parameters of the single-entry income statement and balance, values the balance
 * amounts at the end date and prints both. The constructor lays out editors over tblParam; FInit
 * lets ObdobieRoka prepare the period and calls DBDoChange, which also runs at every later change
 * of DO. FRun posts tblParam and fills the print inside ZobrazZostavuDat: Druhy builds the two
 * lists of kinds, Premenne the variables. The unit and the activity narrow the lists and the split
 * by the tax base, while money, receivables and payables are asked for by the end date alone.
 */
#include "reports/books/REP_JUVysledovkaForm.h"

#include "accounting/rules/UCT_StavJU.h"
#include "accounting/rules/UCT_StavKariet.h"
#include "accounting/rules/UCT_Upozornenia.h"
#include "reports/books/REP_JUObdobieForm.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportBand.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

// The first two are what FGetCisloVztahu answers for the unit and the activity. The folders 50 and
// 51 are also written out as numbers in the SQL of Premenne, so a change here must be made there
// too.
constexpr int nVztahUtvar = 10, nVztahOkruh = 11, nZlozkaPrijmov = 50, nZlozkaVydavkov = 51;

QString Den(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

QVariant Suma(const Currency& n) { return QVariant::fromValue(n); }

} // namespace

TREP_JUVysledovkaForm::TREP_JUVysledovkaForm() {
  setWindowTitle(QStringLiteral("Výsledovka a súvaha"));
  tblParam.AddField(QStringLiteral("OD"), TFieldType::Date);
  tblParam.AddField(QStringLiteral("DO"), TFieldType::Date);
  for (const char* s : {"MAJETOK", "ZASOBY", "REZERVY"})
    tblParam.AddField(QLatin1String(s), TFieldType::Currency).DisplayFormat = QStringLiteral(",0.00");
  // Each choice has three fields: the id that Pole tests, the code in _REFER that Premenne prints
  // and the name in _NAZOV.
  for (const char* s : {"UTVAR", "OKRUH"}) {
    tblParam.AddField(QLatin1String(s), TFieldType::Integer);
    tblParam.AddField(QLatin1String(s) + QStringLiteral("_REFER"), TFieldType::String, 30);
    tblParam.AddField(QLatin1String(s) + QStringLiteral("_NAZOV"), TFieldType::String, 50);
  }
  auto* v = new QVBoxLayout(PanelClient);
  lblNeprevzate = TREP_JUObdobieForm::Neprevzate(PanelClient);
  v->addWidget(lblNeprevzate);
  auto* pPolia = new QWidget(PanelClient);
  TSYS_FormLayout l(pPolia, tblParam);
  // Needed only to find the captions below; DBMajetok is a member because DBDoChange enables and
  // disables it.
  QWidget *pZasoby = nullptr, *pRezervy = nullptr;
  // The rows must be laid out before aStitky is built, because that table copies the editor
  // pointers which the Do calls fill in here.
  l.Row("Od:", Date(QStringLiteral("OD")), "Do:", Date(QStringLiteral("DO")))
      .Row("Stav DM k", Calc(QStringLiteral("MAJETOK")).Do(DBMajetok))
      .Row("Stav zásob k", Calc(QStringLiteral("ZASOBY")).Do(pZasoby))
      .Row("Rezervy k", Calc(QStringLiteral("REZERVY")).Do(pRezervy))
      .Row("Útvar", Lookup(QStringLiteral("UTVAR_REFER")), Lookup(QStringLiteral("UTVAR_NAZOV")))
      .Row("Okruh činnosti", Lookup(QStringLiteral("OKRUH_REFER")), Lookup(QStringLiteral("OKRUH_NAZOV")));
  // The captions of the three amounts name the end date.
  const std::pair<QLabel**, std::pair<QWidget*, const char*>> aStitky[] = {
      {&lblStavIM, {DBMajetok, "lblStavIM"}}, {&lblStavZasob, {pZasoby, "lblStavZasob"}},
      {&lblStavOstatne, {pRezervy, "lblStavOstatne"}}};
  for (const auto& [ppStitok, editor] : aStitky) {
    *ppStitok = TSYS_FormLayout::Stitok(editor.first);
    (*ppStitok)->setObjectName(QLatin1String(editor.second));
  }
  DBMajetok->setObjectName(QStringLiteral("DBMajetok"));
  v->addWidget(pPolia);
  v->addStretch(1);
  // Hooked up last, since DBDoChange writes into the three caption labels and they are set only by
  // the loop above.
  tblParam.FieldByName(QStringLiteral("DO")).OnChange = [this](TSYS_Field&) { DBDoChange(); };
}

QDate TREP_JUVysledovkaForm::Od() const { return tblParam.FieldByName(QStringLiteral("OD")).AsDate(); }
QDate TREP_JUVysledovkaForm::Do() const { return tblParam.FieldByName(QStringLiteral("DO")).AsDate(); }
// The id held in a field such as UTVAR; the callers take only a value above 0 as a choice,
// anything else means no narrowing.
int TREP_JUVysledovkaForm::Pole(const char* sPole) const { return tblParam.FieldByName(QLatin1String(sPole)).AsInteger(); }

// The inherited method is called for its effect only and its result dropped. The name is compared
// without regard to case, so UTVAR and utvar both give 10; a field other than the two gives -1.
int TREP_JUVysledovkaForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  TREP_ParamForm::FGetCisloVztahu(sField, bPolozka);
  const QString s = sField.toLower();
  return s == QLatin1String("utvar") ? nVztahUtvar : s == QLatin1String("okruh") ? nVztahOkruh : -1;
}

bool TREP_JUVysledovkaForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  TREP_JUObdobieForm::ObdobieRoka(tblParam);
  // Called directly so that captions and amounts are filled even if preparing the period did not
  // fire OnChange of DO.
  DBDoChange();
  lblNeprevzate->setText(GetTextNerozuctovane(QString()));
  return true;
}

// The order decides what stays after an exception: the captions come first, then the stock, then
// the fixed assets. If valuing the stock raises, the captions already name the new day while both
// amounts keep their values. Nothing is passed on to the caller, so FInit goes on.
void TREP_JUVysledovkaForm::DBDoChange() {
  // What this does not reach keeps what it showed.
  try {
    const QDate d = Do();
    lblStavIM->setText(QStringLiteral("Stav DM k ") + Den(d));
    lblStavZasob->setText(QStringLiteral("Stav zásob k ") + Den(d));
    lblStavOstatne->setText(QStringLiteral("Rezervy k ") + Den(d));
    // The amounts can be set only in edit mode. The record is left in it, and FRun posts it before
    // printing.
    if (!tblParam.Editing())
      tblParam.Edit();
    tblParam.FieldByName(QStringLiteral("ZASOBY")).SetAsCurrency(GetHodnotaJUKariet(QString(), d));
    Currency nMajetok;
    // When GetHodnotaDM returns false, MAJETOK keeps the amount it had; the test below reads the
    // field, so a kept amount decides about the editor as well.
    if (GetHodnotaDM(d, nMajetok))
      tblParam.FieldByName(QStringLiteral("MAJETOK")).SetAsCurrency(nMajetok);
    PovolEditory({DBMajetok}, tblParam.FieldByName(QStringLiteral("MAJETOK")).AsCurrency() == Currency());
  } catch (...) {
  }
}

// The start is compared with 1 January of the end date's year, not of the working year. A period
// from 1 January to 30 June prints just its last day, one from 1 April to 30 June prints both
// ends.
QString TREP_JUVysledovkaForm::Obdobie() const {
  if (Od() == QDate(Do().year(), 1, 1))
    return QStringLiteral("ku dňu: ") + Den(Do());
  return QStringLiteral("za obdobie: ") + Den(Od()) + QStringLiteral(" - ") + Den(Do());
}

// The text goes into a WHERE over the alias d and ends with a space, as GROUP BY follows it
// directly. Whoever uses it must set :utvar and :okruh under the same conditions, as Druhy does.
QString TREP_JUVysledovkaForm::Utvar() const {
  return (Pole("UTVAR") > 0 ? QStringLiteral("AND d.utvar = :utvar ") : QString()) +
         (Pole("OKRUH") > 0 ? QStringLiteral("AND d.okruh = :okruh ") : QString());
}

// The first pass takes income (folder 50, column pcel), the second expenses (folder 51, column
// vcel). The unit and the activity are tested inside the summed subquery, so a kind without any
// matching line still comes out, with 0. An empty or zero platnost_od or platnost_do leaves that
// side of the validity open.
void TREP_JUVysledovkaForm::Druhy() {
  std::unique_ptr<TSYS_DataSet>* aZoznamy[] = {&pPrijmy, &pVydavky};
  int nNajviac = 0;
  for (int i = 0; i < 2; ++i) {
    auto q = CreateQuery();
    q->SQL = QStringList{
        // The period's journal summed by kind once, not once per kind.
        QStringLiteral("SELECT s.nazov, pv.danzakl, pv.riadvyk, coalesce(j.suma, 0) AS suma FROM ksz.ju_druhpv pv "
                       "JOIN ksz.subjekty s ON s.cislo_subjektu = pv.cislo_subjektu "
                       "LEFT JOIN (SELECT d.druhpv, sum(d.%1) AS suma FROM ksz.ju_dennik d WHERE "
                       "d.datum >= :od AND d.datum < :po ")
            .arg(i == 0 ? QStringLiteral("pcel") : QStringLiteral("vcel")) +
        Utvar() +
        QStringLiteral("GROUP BY d.druhpv) j ON j.druhpv = pv.cislo_subjektu WHERE s.zlozka = :zlozka AND coalesce(pv.platnost_od, 0) <= :rok AND "
                       "(coalesce(pv.platnost_do, 0) = 0 OR pv.platnost_do >= :rok) ORDER BY s.refer")};
    q->SetParam(QStringLiteral("od"), Od());
    // The upper bound is the day after the end date and is itself excluded, so lines of the last
    // day count whatever time they carry.
    q->SetParam(QStringLiteral("po"), Do().addDays(1));
    q->SetParam(QStringLiteral("zlozka"), i == 0 ? nZlozkaPrijmov : nZlozkaVydavkov);
    q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
    if (Pole("UTVAR") > 0)
      q->SetParam(QStringLiteral("utvar"), Pole("UTVAR"));
    if (Pole("OKRUH") > 0)
      q->SetParam(QStringLiteral("okruh"), Pole("OKRUH"));
    q->Open();
    // The rows into a table of the print's own, which the padding appends to.
    auto t = std::make_unique<TSYS_DataSet>();
    t->AddField(QStringLiteral("nazov"), TFieldType::String, 50);
    t->AddField(QStringLiteral("danzakl"), TFieldType::String, 1);
    t->AddField(QStringLiteral("riadvyk"), TFieldType::String, 2);
    t->AddField(QStringLiteral("suma"), TFieldType::Currency);
    t->CreateDataSet();
    for (q->First(); !q->Eof(); q->Next()) {
      t->Append();
      for (const char* s : {"nazov", "danzakl", "riadvyk"})
        t->FieldByName(QLatin1String(s)).SetAsString(q->FieldByName(QLatin1String(s)).AsString());
      t->FieldByName(QStringLiteral("suma")).SetAsCurrency(q->FieldByName(QStringLiteral("suma")).AsCurrency());
      t->Post();
    }
    nNajviac = qMax(nNajviac, t->RecordCount());
    *aZoznamy[i] = std::move(t);
  }
  // Padding has to wait until both lists are read, as only then nNajviac is final. With 7 income
  // and 12 expense kinds the income list gets 5 rows with no values set; First then returns each
  // list to its beginning.
  for (auto* p : aZoznamy) {
    while ((*p)->RecordCount() < nNajviac) {
      (*p)->Append();
      (*p)->Post();
    }
    (*p)->First();
  }
}

QList<std::pair<QString, QVariant>> TREP_JUVysledovkaForm::Premenne() const {
  const QDate d = Do();
  const TSYS_Result ps = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT coalesce(peniaz_ps, 0), coalesce(banka_ps, 0), coalesce(prieb_ps, 0), coalesce(uver_ps, 0) "
                     "FROM ksz.ju_pocstav WHERE rok = :rok"),
      {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}});
  // A year without a row in ju_pocstav starts from 0. The indexes follow the SELECT: 0 cash, 1
  // bank, 2 prieb_ps, 3 uver_ps.
  const auto poc = [&ps](int i) { return ps.RowCount() > 0 ? ps.AsCurrency(0, i) : Currency(); };
  // The turnovers take the end date and the year, not the start of the period. Balances are
  // opening plus income less expense: 500 in cash at the opening, 300 received and 120 paid give
  // HOTOVOST 680.
  const TObratyJU o = ObratyJUDennika(d, SYS_Global->sRok.toInt());
  // The split by the tax base: the year's lines of the period by their kind's flag.
  TSYS_Params p{{QStringLiteral("rok"), SYS_Global->sRok.toInt()},
                {QStringLiteral("od"), Od()},
                {QStringLiteral("po"), d.addDays(1)},
                {QStringLiteral("utvar"), Pole("UTVAR")},
                {QStringLiteral("okruh"), Pole("OKRUH")}};
  // Sums without GROUP BY return exactly one row, so row 0 can be read without a test. Here :utvar
  // and :okruh are always set and a value of 0 or less switches the condition off, unlike in
  // Utvar. A kind whose danzakl is neither A nor N enters none of the four sums.
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT coalesce(sum(d.pcel) FILTER (WHERE pv.zlozka = 50 AND dpv.danzakl = 'A'), 0), "
                     "coalesce(sum(d.pcel) FILTER (WHERE pv.zlozka = 50 AND dpv.danzakl = 'N'), 0), "
                     "coalesce(sum(d.vcel) FILTER (WHERE pv.zlozka = 51 AND dpv.danzakl = 'A'), 0), "
                     "coalesce(sum(d.vcel) FILTER (WHERE pv.zlozka = 51 AND dpv.danzakl = 'N'), 0) "
                     "FROM ksz.ju_dennik d JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu AND s.rok = :rok "
                     "JOIN ksz.subjekty pv ON pv.cislo_subjektu = d.druhpv JOIN ksz.ju_druhpv dpv ON dpv.cislo_subjektu "
                     "= d.druhpv WHERE d.datum >= :od AND d.datum < :po "
                     "AND (CAST(:utvar AS integer) <= 0 OR d.utvar = :utvar) "
                     "AND (CAST(:okruh AS integer) <= 0 OR d.okruh = :okruh)"),
      p);
  const auto kod = [this](const char* sPole, const char* sText) {
    return Pole(sPole) > 0 ? QString::fromUtf8(sText) +
                                 tblParam.FieldByName(QLatin1String(sPole) + QStringLiteral("_REFER")).AsString()
                           : QString();
  };
  const auto pole = [this](const char* s) { return Suma(tblParam.FieldByName(QLatin1String(s)).AsCurrency()); };
  // OD is 1 January of the working year whatever start was entered; the entered period is printed
  // through DATUM.
  return {{QStringLiteral("UTVAR"), kod("UTVAR", "Útvar: ")},
          {QStringLiteral("OKRUH"), kod("OKRUH", "Okruh: ")},
          {QStringLiteral("DATUM"), Obdobie()},
          {QStringLiteral("OD"), QStringLiteral("01.01.") + SYS_Global->sRok},
          {QStringLiteral("DO"), Den(d)},
          {QStringLiteral("INVESTICNY"), pole("MAJETOK")},
          {QStringLiteral("ZASOBY"), pole("ZASOBY")},
          {QStringLiteral("OSTATNE"), pole("REZERVY")},
          {QStringLiteral("UVER"), Suma(poc(3) + o.uver)},
          {QStringLiteral("PRIEBEZNE"), Suma(poc(2) + o.ppri - o.vpri)},
          {QStringLiteral("BANKA"), Suma(poc(1) + o.pban - o.vban)},
          {QStringLiteral("HOTOVOST"), Suma(poc(0) + o.phot - o.vhot)},
          {QStringLiteral("POHLADAVKY"), Suma(GetNeuhradenePohladavky(d))},
          {QStringLiteral("ZAVAZKY"), Suma(GetNeuhradeneZavazky(d))},
          {QStringLiteral("POVP"), Suma(r.AsCurrency(0, 0))},
          {QStringLiteral("PNEOVP"), Suma(r.AsCurrency(0, 1))},
          {QStringLiteral("VOVP"), Suma(r.AsCurrency(0, 2))},
          {QStringLiteral("VNEOVP"), Suma(r.AsCurrency(0, 3))}};
}

bool TREP_JUVysledovkaForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  if (tblParam.Editing())
    tblParam.Post();
  // Declared outside the lambda because the report gets only a raw pointer, and the data must live
  // until ZobrazZostavuDat returns. The two lists are members for which the same holds.
  std::unique_ptr<TSYS_DataSet> pPocStav;
  ZobrazZostavuDat(QStringLiteral("ju_vysledovka"), [&](TSYS_Report& report) {
    pPocStav = CreateQuery();
    pPocStav->SQL = QStringList{QStringLiteral("SELECT * FROM ksz.ju_pocstav WHERE rok = :rok")};
    pPocStav->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
    pPocStav->Open();
    // Must precede the SetDataSet calls: it replaces the objects in pPrijmy and pVydavky, and
    // pointers taken earlier would be left dangling.
    Druhy();
    report.SetDataSet(QStringLiteral("PocStav"), pPocStav.get());
    report.SetDataSet(QStringLiteral("Prijem"), pPrijmy.get());
    report.SetDataSet(QStringLiteral("Vydaj"), pVydavky.get());
    for (const auto& [sMeno, hodnota] : Premenne())
      report.SetVariable(sMeno, hodnota);
    // With a unit or an activity chosen the band Child1 is left out; otherwise the template
    // decides about it.
    if (Pole("UTVAR") > 0 || Pole("OKRUH") > 0)
      report.Band(QStringLiteral("Child1")).Visible = false;
  });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_JUVysledovkaForm);
