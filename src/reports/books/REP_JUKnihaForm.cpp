/*
 * Prints the breakdown of income or of expenses by kind, one class serving both books through a
 * small table of settings. FRun first calls Cisluj, which renumbers the kinds of the book for the
 * working year, and then Riadky, which turns the numbers into columns of the print. That order
 * matters, because Riadky places an amount by the stored number. The lookup of kinds is narrowed
 * to those of the book that are valid in the year.
 */
#include "reports/books/REP_JUKnihaForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_FilterForm.h"

using namespace SYS_Layout;

namespace {

// The lookup of the kinds of income and expenses in the books' dialogs.
constexpr int nVztahDruhov = 367;
// The class of the kinds, whose numbering takes the year's lock.
constexpr int nTriedaDruhov = 49;

// A kind pv valid in the year :rok.
const QString sPlatny = QStringLiteral("(coalesce(pv.platnost_od, 0) <= :rok AND (coalesce(pv.platnost_do, 0) = 0 OR "
                                       "pv.platnost_do >= :rok))");

} // namespace

// The registration at the end keeps references to these entries, so the array needs static
// lifetime. sPole is both a parameter field and the stem of the lookup fields, such as
// DRUH_P_REFER.
const TREP_JUKnihaForm::TKniha TREP_JUKnihaForm::aKnihy[2] = {
    {"TREP_JUPrijmyForm", "Rozpis príjmov", 50, "pcel", "DRUH_P", "Druh príjmu:", "ju_prijmy"},
    {"TREP_JUVydavkyForm", "Rozpis výdavkov", 51, "vcel", "DRUH_V", "Druh výdavku:", "ju_vydavky"}};

// The layout lambda runs inside the base constructor, when kniha is not yet set, so it reads k
// instead.
TREP_JUKnihaForm::TREP_JUKnihaForm(const TKniha& k)
    : TREP_JUObdobieForm([&k, this](TSYS_FormLayout& l) {
        const QString sPole = QLatin1String(k.sPole);
        tblParam.AddField(sPole, TFieldType::Integer);
        tblParam.AddField(sPole + QStringLiteral("_REFER"), TFieldType::String, 30);
        tblParam.AddField(sPole + QStringLiteral("_NAZOV"), TFieldType::String, 50);
        l.Row(k.sStitok, Lookup(sPole + QStringLiteral("_REFER")), Lookup(sPole + QStringLiteral("_NAZOV")));
      }),
      kniha(k) {
  // Both books are objects of one C++ class, so the registered name comes from the table; the
  // object name drops its leading letter, giving REP_JUPrijmyForm.
  sRegisteredName = QLatin1String(k.sTrieda);
  setObjectName(sRegisteredName.mid(1));
  setWindowTitle(QString::fromUtf8(k.sNazov));
}

bool TREP_JUKnihaForm::JeDruh(const QString& sField) const {
  return sField.compare(QLatin1String(kniha.sPole), Qt::CaseInsensitive) == 0;
}

int TREP_JUKnihaForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  TREP_JUObdobieForm::FGetCisloVztahu(sField, bPolozka);
  return JeDruh(sField) ? nVztahDruhov : -1;
}

// The year parameter is renamed to :druh_rok, which keeps it apart from a :rok in the statement
// the filter is added to.
bool TREP_JUKnihaForm::BeforeCiselnik(const QString& sField) {
  const bool b = TREP_JUObdobieForm::BeforeCiselnik(sField);
  if (JeDruh(sField)) {
    SetFilterZlozka({kniha.nZlozka});
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.ju_druhpv pv WHERE pv.cislo_subjektu = "
                                     "subjekty.cislo_subjektu AND ") +
                          QString(sPlatny).replace(QStringLiteral(":rok"), QStringLiteral(":druh_rok")) + u')',
                      {{QStringLiteral("druh_rok"), SYS_Global->sRok.toInt()}});
  }
  return b;
}

// Valid kinds come first by refer, then kinds no longer valid that journal lines of the year still
// use. With A and C valid and B expired but used, the result is A 1, C 2, B 3. Changed numbers are
// picked outside the numbering, so rows already right are skipped without shifting the rest; a
// NULL number counts as changed. Read-only mode writes nothing and leaves the stored numbers in
// force.
bool TREP_JUKnihaForm::Cisluj() {
  if (SYS_Global->bReadOnly)
    return true;
  const int nRok = SYS_Global->sRok.toInt();
  SYS_ConnectionForm->FBeginTransaction();
  try {
    // Taken before the numbers are read, so that two runs do not compute from the same old state.
    // The key holds class and year, 492025 for 2025, and not the book, so income and expenses
    // share one lock.
    SYS_ConnectionForm->SQLConnect.AdvisoryLock(TLockKind::YearJob, nTriedaDruhov * 10000 + nRok);
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT k.cislo_subjektu, k.n FROM (SELECT pv.cislo_subjektu, pv.porcis, row_number() OVER "
                       "(ORDER BY CASE WHEN ") +
            sPlatny +
            QStringLiteral(" THEN 0 ELSE 1 END, s.refer, s.cislo_subjektu) AS n FROM ksz.ju_druhpv pv "
                           "JOIN ksz.subjekty s ON s.cislo_subjektu = pv.cislo_subjektu WHERE s.zlozka = :zlozka AND (") +
            sPlatny +
            QStringLiteral(" OR EXISTS (SELECT 1 FROM ksz.ju_dennik d JOIN ksz.subjekty ds ON ds.cislo_subjektu = "
                           "d.cislo_subjektu WHERE d.druhpv = pv.cislo_subjektu AND ds.rok = :rok))) k "
                           "WHERE k.porcis IS DISTINCT FROM k.n ORDER BY k.n"),
        {{QStringLiteral("zlozka"), kniha.nZlozka}, {QStringLiteral("rok"), nRok}});
    for (int i = 0; i < r.RowCount(); ++i)
      SetTriedaVarN(nTriedaDruhov, r.AsInteger(i, 0), QStringLiteral("porcis"), Currency(r.AsInteger(i, 1)));
    // The writes travel with the commit, where their failure shows.
    return SYS_ConnectionForm->FEndTransaction();
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
  // Closes the transaction after the failure; an exception from this is dropped, as the first one
  // is already recorded.
  try {
    SYS_ConnectionForm->FEndTransaction();
  } catch (...) {
  }
  return false;
}

std::unique_ptr<TSYS_DataSet> TREP_JUKnihaForm::Riadky() const {
  auto q = CreateQuery();
  QString sStlpce;
  // For i = 7 in the income book this yields CASE WHEN dpv.porcis = 7 THEN d.pcel ELSE 0 END AS
  // druh07. A kind numbered above nStlpcov has no column of its own, yet its lines are still in
  // the result.
  for (int i = 1; i <= nStlpcov; ++i)
    sStlpce += QStringLiteral("CASE WHEN dpv.porcis = %1 THEN d.%2 ELSE 0 END AS druh%3, ")
                   .arg(i)
                   .arg(QLatin1String(kniha.sSuma))
                   .arg(i, 2, 10, QLatin1Char('0'));
  // 0 leaves the kinds unrestricted; :druh is in the text only for a value above 0, so it is bound
  // under the same test.
  const int nDruh = tblParam.FieldByName(QLatin1String(kniha.sPole)).AsInteger();
  q->SQL = QStringList{
      QStringLiteral("SELECT * FROM (SELECT d.datum, ") + Doklad() + QStringLiteral(" AS doklad, s.nazov AS popis, ") +
      sStlpce +
      QStringLiteral("d.prv_doklad, pv.zlozka, zl.trieda, ph.typ AS phtyp, subutv.refer AS utvar_refer, s.rok, d.druhpv, "
                     "CASE WHEN coalesce(d.neov, 0) = 0 THEN 1 ELSE 0 END AS ovp_zaklad_dane ") +
      Zdroj() +
      QStringLiteral("LEFT JOIN ksz.subjekty pv ON pv.cislo_subjektu = d.druhpv "
                     "LEFT JOIN ksz.ju_druhpv dpv ON dpv.cislo_subjektu = d.druhpv "
                     "LEFT JOIN ksz.subjekty subutv ON subutv.cislo_subjektu = d.utvar) tmp_rozpis "
                     "WHERE (tmp_rozpis.datum >= :datum_od) AND (tmp_rozpis.datum < :datum_po) "
                     "AND (tmp_rozpis.zlozka = :zlozka) AND (tmp_rozpis.rok = :rok) ") +
      TypPodmienka(QStringLiteral("tmp_rozpis.trieda"), QStringLiteral("tmp_rozpis.phtyp")) +
      (nDruh > 0 ? QStringLiteral(" AND (tmp_rozpis.druhpv = :druh) ") : QString()) +
      (SYS_FilterForm ? SYS_FilterForm->GetFilterString() : QString()) +
      QStringLiteral(" ORDER BY tmp_rozpis.datum, tmp_rozpis.doklad")};
  Obdobie(*q);
  q->SetParam(QStringLiteral("zlozka"), kniha.nZlozka);
  if (nDruh > 0)
    q->SetParam(QStringLiteral("druh"), nDruh);
  q->Open();
  return q;
}

bool TREP_JUKnihaForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  if (tblParam.Editing())
    tblParam.Post();
  // The print runs also when the numbering failed: that failure is reported.
  Cisluj();
  ZobrazZostavu(QLatin1String(kniha.sSablona), QStringLiteral("Master Data"), [this] { return Riadky(); },
                [this](TSYS_Report& report, TSYS_DataSet&) { ObdobiePremenne(report, true); });
  return true;
}

// Both books under their own class names, the names the catalogue stores.
static const bool bRegistered_TREP_JUKnihaForm = [] {
  for (const TREP_JUKnihaForm::TKniha& k : TREP_JUKnihaForm::aKnihy)
    TREP_ParamRegistry::Instance().Register(QLatin1String(k.sTrieda),
                                            [&k] { return std::unique_ptr<TREP_ParamForm>(new TREP_JUKnihaForm(k)); });
  return true;
}();
