/*
 * Prints long-term asset cards in two variants that share one form class and differ by their entry
 * in aZoznamy. FInit derives the archive months on offer from the open asset month, and the radio
 * buttons then decide between the live table and the archive, and between the current and the
 * marked cards. FRun has Karty build its query from these choices and adds either the depreciation
 * and firm data or the date variables. Karty and Odpisy both take their card numbers from Vybrane,
 * so the master and detail rows concern the same selection.
 */
#include "reports/books/REP_JUMajetokForm.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "reports/books/REP_JUObdobieForm.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The button is not put into a layout here; the constructor places it, because the first group
// uses a grid. The button group makes the choice exclusive.
QRadioButton* Volba(QWidget* pRodic, QButtonGroup* pSkupina, const char* sMeno, const QString& sText) {
  auto* p = new QRadioButton(sText, pRodic);
  p->setObjectName(QLatin1String(sMeno));
  pSkupina->addButton(p);
  return p;
}

// The references of a card shown with their codes: column and alias of its register row.
const std::pair<const char*, const char*> aOdkazy[] = {
    {"odbor", "subodbor"},     {"kp", "subkp"},         {"stavba", "substavba"}, {"poh_zar", "subpohzar"},
    {"poh_vyr", "subpohvyr"},  {"pracovnik", "subprac"}, {"utvar", "subutv"},     {"okruh", "subokr"},
    {"stroj", "substroj"},     {"d_skupina", "subskup"}};

// Gives the select-list piece of one reference: "odbor" yields "maj.odbor, subodbor.refer AS
// odbor_refer, ". The alias exists only because Karty joins every row of aOdkazy. A column not in
// that table yields an empty string, so a mistyped name leaves the column out without an error.
QString Odkaz(const char* sStlpec) {
  for (const auto& [s, sAlias] : aOdkazy)
    if (qstrcmp(s, sStlpec) == 0)
      return QStringLiteral("maj.%1, %2.refer AS %1_refer, ").arg(QLatin1String(s), QLatin1String(sAlias));
  return QString();
}

} // namespace

// Each form keeps a reference to its entry, and the registered factories do too, so the entries
// must live as long as the program. The array size is repeated in the class declaration and has to
// change with it.
const TREP_JUMajetokForm::TZoznam TREP_JUMajetokForm::aZoznamy[2] = {
    {"TREP_JUInvKartyMajForm", "Inventárne karty", "ju_invkarty", true},
    {"TREP_JUZoznamMajForm", "Zoznam dlhodobého majetku", "ju_zoznammajetku", false}};

TREP_JUMajetokForm::TREP_JUMajetokForm(const TZoznam& z) : zoznam(z) {
  sRegisteredName = QLatin1String(z.sTrieda);
  // The object name is the class name without its leading T, for example REP_JUInvKartyMajForm.
  setObjectName(sRegisteredName.mid(1));
  setWindowTitle(QString::fromUtf8(z.sNazov));
  auto* l = new QVBoxLayout(PanelClient);
  auto* g1 = new QGroupBox(QStringLiteral("  Tlačiť  "), PanelClient);
  auto* m1 = new QGridLayout(g1);
  auto* s1 = new QButtonGroup(g1);
  rbtKartyAkt = Volba(g1, s1, "rbtKartyAkt", QStringLiteral("aktuálny mesiac"));
  rbtKartyArch = Volba(g1, s1, "rbtKartyArch", QStringLiteral("z archívu za mesiac:"));
  cmbKartyMes = new QComboBox(g1);
  cmbKartyMes->setObjectName(QStringLiteral("cmbKartyMes"));
  m1->addWidget(rbtKartyAkt, 0, 0);
  m1->addWidget(rbtKartyArch, 1, 0);
  m1->addWidget(cmbKartyMes, 1, 1);
  l->addWidget(g1);
  auto* g2 = new QGroupBox(QStringLiteral("  Tlačiť  "), PanelClient);
  auto* m2 = new QVBoxLayout(g2);
  auto* s2 = new QButtonGroup(g2);
  rbtKartyJeden = Volba(g2, s2, "rbtKartyJeden", QStringLiteral("aktuálny záznam"));
  rbtKartyOd = Volba(g2, s2, "rbtKartyOd", QStringLiteral("všetky označené záznamy"));
  m2->addWidget(rbtKartyJeden);
  m2->addWidget(rbtKartyOd);
  l->addWidget(g2);
  l->addStretch(1);
  // The signal toggled also fires when code changes a button and when a button is switched off.
  // That is why both handlers test isChecked, and why FInit can switch the month box just by
  // checking a button.
  connect(rbtKartyArch, &QRadioButton::toggled, this, &TREP_JUMajetokForm::rbtKartyArchClick);
  connect(rbtKartyAkt, &QRadioButton::toggled, this, &TREP_JUMajetokForm::rbtKartyAktClick);
}

// Prepares the choices from the stored asset month. With month 5 the box offers months 1 to 4 and
// preselects 4; with month 1 it stays empty and the archive choice is disabled; with 13 it holds
// all twelve and only the archive can be chosen.
bool TREP_JUMajetokForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  const int n = SYS_Global->GetLokalVar(SYS_Global->srMajetokMesiac).toInt();
  // A missing or unreadable number converts to 0 and, like any value outside 1 to 13, falls back
  // to month 1.
  nMesiac = n >= 1 && n <= 13 ? n : 1;
  cmbKartyMes->clear();
  for (int i = 1; i < nMesiac; ++i)
    cmbKartyMes->addItem(GetNazovMesiaca(i));
  // For an empty box this sets index -1, which Qt takes as no selection.
  cmbKartyMes->setCurrentIndex(cmbKartyMes->count() - 1);
  rbtKartyArch->setEnabled(cmbKartyMes->count() > 0);
  rbtKartyAkt->setChecked(true);
  // Set explicitly because checking a button that is already checked emits no toggled signal, so
  // the handler might not run.
  cmbKartyMes->setEnabled(false);
  rbtKartyJeden->setChecked(true);
  if (nMesiac == 13) {
    rbtKartyAkt->setEnabled(false);
    // This comes after the defaults above, so its toggled signal enables the month box again.
    rbtKartyArch->setChecked(true);
  }
  return true;
}

void TREP_JUMajetokForm::rbtKartyArchClick() {
  if (rbtKartyArch->isChecked())
    cmbKartyMes->setEnabled(true);
}

void TREP_JUMajetokForm::rbtKartyAktClick() {
  if (rbtKartyAkt->isChecked())
    cmbKartyMes->setEnabled(false);
}

QList<int> TREP_JUMajetokForm::Vybrane() const { return TREP_JUObdobieForm::Vybrane(*this, rbtKartyJeden->isChecked()); }

// The box starts with month 1, so index + 1 is the month number. Month 13 has no end of its own
// and is cut to 12, giving the last day of December.
QDate TREP_JUMajetokForm::Datum() const {
  const int n = rbtKartyArch->isChecked() ? cmbKartyMes->currentIndex() + 1 : qMin(nMesiac, 12);
  return GetKoniecMesiaca(n, SYS_Global->sRok);
}

// Assembles one statement for both tables. An archive row has its own cislo_subjektu and keeps the
// number of its card in karta, so the archive branch returns karta under the name cislo_subjektu.
// The result thus carries the card number in either case, the same number that Odpisy returns as
// karta.
std::unique_ptr<TSYS_DataSet> TREP_JUMajetokForm::Karty() const {
  const bool bArchiv = rbtKartyArch->isChecked();
  QString s = QStringLiteral("SELECT ") +
              (bArchiv ? QStringLiteral("maj.karta") : QStringLiteral("maj.cislo_subjektu")) +
              QStringLiteral(" AS cislo_subjektu, subjekty.refer, subjekty.nazov, maj.vyrcislo, ");
  for (const char* c : {"odbor", "kp", "stavba", "poh_zar", "poh_vyr"})
    s += Odkaz(c);
  // Only the list asks for the name of poh_vyr as well as its code; subpohvyr comes from the joins
  // built below.
  if (!zoznam.bKarty)
    s += QStringLiteral("subpohvyr.nazov AS poh_vyr_nazov, ");
  s += QStringLiteral("maj.datum_zar, maj.datum_vyr, maj.doklad_zar, maj.doklad_vyr, ");
  for (const char* c : {"pracovnik", "utvar", "okruh", "stroj"})
    s += Odkaz(c);
  s += QStringLiteral("maj.cislo_stroja, maj.kusy, maj.zv_datum, maj.zv_cena, ") + Odkaz("d_skupina") +
       QStringLiteral("maj.d_zivotnost, maj.d_sposob, maj.d_uplatnit, maj.d_rok, maj.d_vst_cena, maj.d_odpis, "
                      "maj.d_opravky, maj.u_sposob, maj.u_sadzba, maj.u_zivotnost, maj.u_rok, maj.u_mesacny, maj.u_od11, "
                      "maj.u_vst_cena, maj.u_opravky, maj.u_zost_cena, maj.poznamky FROM ") +
       (bArchiv ? QStringLiteral("ksz.maj_archiv") : QStringLiteral("ksz.maj_karty")) +
       QStringLiteral(" maj LEFT JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = maj.cislo_subjektu ");
  // These are the aliases that Odkaz refers to. LEFT JOIN keeps a card whose reference is empty.
  for (const auto& [sStlpec, sAlias] : aOdkazy)
    s += QStringLiteral("LEFT JOIN ksz.subjekty %2 ON %2.cislo_subjektu = maj.%1 ")
             .arg(QLatin1String(sStlpec), QLatin1String(sAlias));
  s += QStringLiteral("WHERE (subjekty.rok <= :rok) ");
  // Both branches leave the bracket before IN open; it is closed where the list of numbers is
  // appended. The parameter mesiac appears only in the archive text, so it is bound only for the
  // archive.
  if (bArchiv)
    s += QStringLiteral("AND (maj.archiv_rok = :rok) AND (maj.archiv_mesiac = :mesiac) AND (maj.karta IN ");
  else
    s += QStringLiteral("AND (maj.cislo_subjektu IN ");
  auto q = CreateQuery();
  q->SQL = QStringList{s + IntArrayToSQLList(Vybrane()) + QStringLiteral(") ORDER BY subjekty.refer")};
  q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  if (bArchiv)
    q->SetParam(QStringLiteral("mesiac"), cmbKartyMes->currentIndex() + 1);
  q->Open();
  return q;
}

// Reads by card number alone, so the rows are the same for a live and an archived print. The order
// by card and then year keeps the years of one card together and rising.
std::unique_ptr<TSYS_DataSet> TREP_JUMajetokForm::Odpisy() const {
  auto q = CreateQuery();
  q->SQL = QStringList{QStringLiteral("SELECT o.cislo_subjektu, o.karta, o.rok_vypoctu, o.zaccena, o.odpis, o.koncena, "
                                      "o.sadzba FROM ksz.maj_odpisy o WHERE o.karta IN ") +
                       IntArrayToSQLList(Vybrane()) +
                       QStringLiteral(" AND o.rok_vypoctu <= :rok ORDER BY o.karta, o.rok_vypoctu")};
  q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  q->Open();
  return q;
}

bool TREP_JUMajetokForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // The report receives bare pointers from get(), so the data sets are owned here, outside the
  // lambda, and outlive its call.
  std::unique_ptr<TSYS_DataSet> pKarty, pOdpisy, pFirma;
  ZobrazZostavuDat(QLatin1String(zoznam.sSablona), [&](TSYS_Report& report) {
    pKarty = Karty();
    report.SetDataSet(QStringLiteral("Master Data"), pKarty.get());
    if (zoznam.bKarty) {
      pOdpisy = Odpisy();
      pFirma = CreateQuery();
      pFirma->SQL = QStringList{QStringLiteral("SELECT * FROM ksz.firma WHERE rok = :rok")};
      pFirma->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
      pFirma->Open();
      report.SetDataSet(QStringLiteral("Danove odpisy"), pOdpisy.get());
      report.SetDataSet(QStringLiteral("Firma"), pFirma.get());
    } else {
      report.SetVariable(QStringLiteral("DATUM"), Datum().toString(QStringLiteral("dd.MM.yyyy")));
      report.SetVariable(QStringLiteral("ROK"), SYS_Global->sRok);
    }
  });
  return true;
}

// Both lists under their own class names, the names the catalogue stores.
static const bool bRegistered_TREP_JUMajetokForm = [] {
  // The lambda captures a reference to the array element itself and not to the loop's copy, so it
  // stays valid after the loop ends.
  for (const TREP_JUMajetokForm::TZoznam& z : TREP_JUMajetokForm::aZoznamy)
    TREP_ParamRegistry::Instance().Register(QLatin1String(z.sTrieda),
                                            [&z] { return std::unique_ptr<TREP_ParamForm>(new TREP_JUMajetokForm(z)); });
  return true;
}();
