/*
 * Prints the general ledger of the working year from the monthly sums in ksz.msuc. Data reads the
 * opening balance and all twelve months whatever is chosen; the month goes to the report as a
 * variable, and the account level and layout only select the template. The step of the year-end
 * closing, read by Krok for this year and the previous one, limits the choices in FInit and alters
 * the headings in Memo. FRun joins the query, the template and these texts.
 */
#include "reports/ledger/REP_HlavnaKnihaForm.h"

#include "accounting/rules/UCT_Upozornenia.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportObject.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/overview/SYS_FilterForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {

// The values are the positions of the items in cmbSposob and of the names in Sablona. All three
// lists have to keep the same order.
enum { nStrucny, nPodrobny, nPocStav, nStrucnyPoc };

QComboBox* Zoznam(QWidget* pRodic, const char* sMeno, const QStringList& aPolozky) {
  auto* p = new QComboBox(pRodic);
  p->setObjectName(QLatin1String(sMeno));
  p->addItems(aPolozky);
  return p;
}

QLabel* Popis(QWidget* pRodic, const char* sMeno, const QString& sText) {
  auto* p = new QLabel(sText, pRodic);
  p->setObjectName(QLatin1String(sMeno));
  return p;
}

// The chart record of the account's synthetic account, group or class: the code of
// its first n characters and dots up to six, the first record should the chart hold
// several.
QString Uroven(int n) {
  // The code is padded to six characters: for an account beginning 221, level 3 looks for
  // "221...", level 2 for "22...." and level 1 for "2.....". It is lowered because k holds its
  // codes in lower case. The level number also names the alias, s3, s2 or s1, which Data uses.
  return QStringLiteral("LEFT JOIN k s%1 ON s%1.kod = lower(left(su.refer, %1) || '%2') ").arg(n).arg(QString(6 - n, u'.'));
}

// Lists fourteen columns of one side: for md these are md_poc, md1 to md12 and md, with missing
// sums turned into 0. The text ends without a comma, so the caller puts one between the two sides.
QString Stlpce(const QString& sStrana) {
  QString s = QStringLiteral("coalesce(m.%1_poc, 0) AS %1_poc, ").arg(sStrana);
  for (int i = 1; i <= 12; ++i)
    s += QStringLiteral("coalesce(m.%1%2, 0) AS %1%2, ").arg(sStrana).arg(i);
  return s + QStringLiteral("coalesce(m.%1, 0) AS %1").arg(sStrana);
}

} // namespace

TREP_HlavnaKnihaForm::TREP_HlavnaKnihaForm() {
  setWindowTitle(QStringLiteral("Hlavná kniha"));
  tblParam.AddField(QStringLiteral("UCET"), TFieldType::Integer);
  tblParam.AddField(QStringLiteral("UCET_REFER"), TFieldType::String, 30);
  tblParam.AddField(QStringLiteral("UCET_NAZOV"), TFieldType::String, 50);
  auto* g = new QGridLayout(PanelClient);
  lblNeprevzate = Popis(PanelClient, "lblNeprevzate", QString());
  lblNeprevzate->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  g->addWidget(lblNeprevzate, 0, 0, 1, 2);
  cmbUcty = Zoznam(PanelClient, "cmbUcty", {QStringLiteral("Syntetické"), QStringLiteral("Analytické")});
  g->addWidget(Popis(PanelClient, "Label9", QStringLiteral("Účty:")), 1, 0);
  g->addWidget(cmbUcty, 1, 1);
  cmbMesiac = Zoznam(PanelClient, "cmbMesiac", {});
  FillMesiace(cmbMesiac);
  lblHlavnaStav = Popis(PanelClient, "lblHlavnaStav", QStringLiteral("stav k 1.1."));
  lblHlavnaStav->setStyleSheet(QStringLiteral("font-weight: bold"));
  g->addWidget(Popis(PanelClient, "Label10", QStringLiteral("Mesiac:")), 2, 0);
  g->addWidget(cmbMesiac, 2, 1);
  // The label shares the grid cell with the month combo. Only one of them may be visible at a
  // time, which FInit and cmbSposobClick see to.
  g->addWidget(lblHlavnaStav, 2, 1);
  cmbSposob = Zoznam(PanelClient, "cmbSposob",
                     {QStringLiteral("Stručný"), QStringLiteral("Podrobný"), QStringLiteral("Stav k 1.1."),
                      QStringLiteral("Stručný + Poč. stav")});
  g->addWidget(Popis(PanelClient, "Label11", QStringLiteral("Spôsob výpisu:")), 3, 0);
  g->addWidget(cmbSposob, 3, 1);
  g->setRowStretch(4, 1);
  // activated is emitted only when the user picks an item, so setting the index in FInit does not
  // run the slot and disturb the visibility chosen there.
  connect(cmbSposob, &QComboBox::activated, this, &TREP_HlavnaKnihaForm::cmbSposobClick);
}

// A setting that is empty or not a number gives 0, which none of the comparisons with closing
// steps matches.
int TREP_HlavnaKnihaForm::Krok(int nRok) {
  return SYS_Global->GetUzavVar(QStringLiteral("KROK"), nRok).trimmed().toInt();
}

// First restores every control to its default, then lets the closing steps restrict them, so
// nothing stays disabled or hidden from an earlier opening under another year.
bool TREP_HlavnaKnihaForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  lblHlavnaStav->setVisible(false);
  cmbMesiac->setVisible(true);
  cmbUcty->setCurrentIndex(1);
  cmbUcty->setEnabled(true);
  const int nUctMes = SYS_Global->sUctMes.toInt();
  cmbMesiac->setCurrentIndex(nUctMes >= 1 && nUctMes <= 12 ? nUctMes - 1 : 0);
  cmbMesiac->setEnabled(true);
  cmbSposob->setCurrentIndex(nStrucny);
  const int nRok = SYS_Global->sRok.toInt();
  const int k = Krok(nRok), kp = Krok(nRok - 1);
  // While this year is in steps 4 to 7 of its closing, the report is fixed to analytic accounts
  // and December.
  if (k >= 4 && k <= 7) {
    cmbUcty->setEnabled(false);
    cmbMesiac->setCurrentIndex(11);
    cmbMesiac->setEnabled(false);
  }
  // Tested last because it prevails: after step 7 of the previous year the form shows the state at
  // the start of the year, with the label in place of the month.
  if (kp == 7) {
    cmbUcty->setEnabled(false);
    lblHlavnaStav->setVisible(true);
    cmbMesiac->setVisible(false);
  }
  lblNeprevzate->setText(GetTextNeprevzate(SYS_Global->sRok));
  return true;
}

void TREP_HlavnaKnihaForm::VFocus() {
  TREP_ParamForm::VFocus();
  // FInit may have disabled or hidden the month; the focus then stays where the base put it.
  if (cmbMesiac->isEnabled() && cmbMesiac->isVisible())
    cmbMesiac->setFocus();
}

// Opening balances belong to no month, so for that layout the label takes the combo's place.
void TREP_HlavnaKnihaForm::cmbSposobClick() {
  const bool bPocStav = cmbSposob->currentIndex() == nPocStav;
  cmbMesiac->setVisible(!bPocStav);
  lblHlavnaStav->setVisible(bPocStav);
}

// Each row of ksz.msuc for the year carries the names of its account and of the three levels above
// it. DISTINCT ON leaves one chart record per code, the one with the lowest number, so the level
// joins cannot multiply a row and its sums. Accounts or levels missing from the chart keep their
// sums with empty names. Ordering from class down to account keeps each level's rows together.
std::unique_ptr<TSYS_DataSet> TREP_HlavnaKnihaForm::Data() {
  auto q = CreateQuery();
  q->SQL = QStringList{
      // The chart's records of synthetic accounts, groups and classes, read once.
      QStringLiteral("WITH k AS (SELECT DISTINCT ON (lower(rtrim(c.refer))) lower(rtrim(c.refer)) AS kod, c.nazov, r.aktivum "
                     "FROM ksz.subjekty c LEFT JOIN ksz.uctovny_rozvrh r ON r.cislo_subjektu = c.cislo_subjektu "
                     "WHERE c.zlozka = 17 AND c.refer LIKE '%.' ORDER BY lower(rtrim(c.refer)), c.cislo_subjektu)"),
      QStringLiteral("SELECT m.ucet, su.refer AS ucet_refer, su.nazov AS ucet_nazov, ur.aktivum AS ucet_refer_aktivum, "
                     "left(su.refer, 3) AS ucet_refer3, s3.nazov AS ucet_nazov3, s3.aktivum AS ucet_refer3_aktivum, "
                     "left(su.refer, 2) AS ucet_refer2, s2.nazov AS ucet_nazov2, s2.aktivum AS ucet_refer2_aktivum, "
                     "left(su.refer, 1) AS ucet_refer1, s1.nazov AS ucet_nazov1, s1.aktivum AS ucet_refer1_aktivum, ") +
          Stlpce(QStringLiteral("md")) + QStringLiteral(", ") + Stlpce(QStringLiteral("dal")),
      QStringLiteral("FROM ksz.msuc m"),
      QStringLiteral("JOIN ksz.subjekty ms ON ms.cislo_subjektu = m.cislo_subjektu"),
      QStringLiteral("LEFT JOIN ksz.subjekty su ON su.cislo_subjektu = m.ucet"),
      QStringLiteral("LEFT JOIN ksz.uctovny_rozvrh ur ON ur.cislo_subjektu = m.ucet"),
      Uroven(3) + Uroven(2) + Uroven(1),
      QStringLiteral("WHERE ms.rok = :rok ") + (SYS_FilterForm ? SYS_FilterForm->GetFilterString() : QString()),
      QStringLiteral("ORDER BY ucet_refer1, ucet_refer2, ucet_refer3, ucet_refer")};
  q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  q->Open();
  return q;
}

// Gives names such as "hk_analyt_podrobna". qBound keeps the index inside the array: a combo with
// nothing selected reports -1, which becomes the brief layout.
QString TREP_HlavnaKnihaForm::Sablona() const {
  static const char* aMena[] = {"strucna", "podrobna", "poc", "strucna_poc"};
  return QStringLiteral("hk_%1_%2")
      .arg(cmbUcty->currentIndex() == 0 ? QStringLiteral("synt") : QStringLiteral("analyt"),
           QLatin1String(aMena[qBound(0, cmbSposob->currentIndex(), 3)]));
}

// Returns the texts by the name of the report object they belong to. Positions matter too: the
// title is entry 0, and in the brief layout entries 1 to 3 are MD, DAL and their difference, which
// the closing part below overwrites by index.
QList<std::pair<QString, QString>> TREP_HlavnaKnihaForm::Memo() const {
  const int nSposob = cmbSposob->currentIndex();
  const int m = cmbMesiac->currentIndex() + 1;
  const QString N = GetNazovMesiaca(m), R = SYS_Global->sRok;
  const QString sTitle = QStringLiteral("Hlavná kniha účtov (") + N + u' ' + R + u')';
  const QString sPocStav = QStringLiteral("Hlavná kniha účtov (počiatočné stavy ") + R + u')';
  QList<std::pair<QString, QString>> a{{QStringLiteral("mvTitle"), nSposob == nPocStav ? sPocStav : sTitle}};
  if (nSposob == nStrucny || nSposob == nStrucnyPoc) {
    // The last day of a month is the day before the first of the next one: for month 2 of a leap
    // year that is 1 March minus one day, giving "29.02". December is written out because month 13
    // would make an invalid date.
    const QString sDen =
        m == 12 ? QStringLiteral("31.12")
                : QStringLiteral("%1.%2").arg(QDate(R.toInt(), m + 1, 1).addDays(-1).day()).arg(m, 2, 10, QLatin1Char('0'));
    a << std::make_pair(QStringLiteral("mvMD"), QStringLiteral("MD ") + sDen)
      << std::make_pair(QStringLiteral("mvDAL"), QStringLiteral("DAL ") + sDen)
      << std::make_pair(QStringLiteral("mvRozdiel"), QStringLiteral("MD - DAL ") + sDen);
  }
  if (nSposob == nPodrobny)
    a << std::make_pair(QStringLiteral("mvObratMesiac3"), QStringLiteral("Obraty za mesiac: ") + N)
      << std::make_pair(QStringLiteral("mvObratObdobie3"), QStringLiteral("Obraty za obdobie: január - ") + N);
  // Only the brief and the detailed layout change with the closing; the other two keep the texts
  // they have by now.
  if (nSposob != nStrucny && nSposob != nPodrobny)
    return a;
  // The state of the year-end closing; the opening balances of the new year prevail.
  const int nRok = R.toInt();
  const int k = Krok(nRok), kp = Krok(nRok - 1);
  if (k == 4)
    a[0].second = sTitle + QStringLiteral("  (súvahové účty -> 702)");
  else if (k == 5)
    a[0].second = sTitle + QStringLiteral("  (náklady a výnosy -> 710)");
  else if (k == 6)
    a[0].second = sTitle + QStringLiteral("  (710 -> 702)");
  // Replaces the whole title, including a note added for this year's step just above.
  if (kp == 7) {
    a[0].second = sPocStav;
    // The detailed layout has just three entries, with turnovers in 1 and 2, so these indexes are
    // valid for the brief one alone.
    if (nSposob == nStrucny) {
      a[1].second = QStringLiteral("MD 1.1");
      a[2].second = QStringLiteral("DAL 1.1");
      a[3].second = QStringLiteral("MD - DAL 1.1");
    }
  }
  return a;
}

// The month is passed as a number from 1 to 12 in text form. Every name from Memo has to exist as
// an object in the template that Sablona selects for the same layout.
void TREP_HlavnaKnihaForm::Nastav(TSYS_Report& report) const {
  report.SetVariable(QStringLiteral("FILTERSTRING"), SYS_FilterForm ? SYS_FilterForm->GetPrintString() : QString());
  report.SetVariable(QStringLiteral("MESIAC"), QString::number(cmbMesiac->currentIndex() + 1));
  for (const auto& [sMeno, sText] : Memo())
    report.Object(sMeno).Text = sText;
}

bool TREP_HlavnaKnihaForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // The result of showing the report is passed on, so the caller learns whether it succeeded.
  return ZobrazZostavu(Sablona(), QStringLiteral("Master Data"), [this] { return Data(); },
                       [this](TSYS_Report& report, TSYS_DataSet&) { Nastav(report); });
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_HlavnaKnihaForm);
