/*
 * Prints account cards from two queries: a master with one summed balance row for each account,
 * and a detail with the journal lines behind it. FRun lets the base form go first, then inside
 * PrintReport opens the master, builds the detail from the accounts found there, loads the
 * template and hands it the datasets, variables and band settings. Both queries read the same
 * month lists, so the balance brought forward stops where the lines begin. The radio buttons
 * switch the account lookup on and off and decide whether the master is narrowed by the account
 * code.
 */
#include "reports/ledger/REP_KartyUctovForm.h"

#include "accounting/rules/UCT_Upozornenia.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_ReportBand.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int nZlozkaUctov = 17; // the chart of accounts

QCheckBox* Zaskrtnutie(QWidget* pRodic, const char* sMeno, const QString& sText) {
  auto* p = new QCheckBox(sText, pRodic);
  p->setObjectName(QLatin1String(sMeno));
  return p;
}

// The opening balance of a side with its turnovers of months 1 to nMesiacov.
QString PocStav(const QString& sStrana, int nMesiacov) {
  // For side md and 2 months this gives sum(coalesce(m.md_poc, 0) + coalesce(m.md1, 0) +
  // coalesce(m.md2, 0)); for 0 months only the opening balance is summed. Each term needs its own
  // coalesce: one null would make the whole row's expression null, and sum() would then skip that
  // row.
  QString s = QStringLiteral("coalesce(m.%1_poc, 0)").arg(sStrana);
  for (int i = 1; i <= nMesiacov; ++i)
    s += QStringLiteral(" + coalesce(m.%1%2, 0)").arg(sStrana).arg(i);
  return QStringLiteral("sum(") + s + u')';
}

} // namespace

// The 170 given to the base is the relation that FGetCisloVztahu answers for the account field.
TREP_KartyUctovForm::TREP_KartyUctovForm() : TREP_UcetParamForm(170) {
  setWindowTitle(QStringLiteral("Karty účtov"));
  auto* g = new QGridLayout(PanelClient);
  lblNeprevzate = new QLabel(PanelClient);
  lblNeprevzate->setObjectName(QStringLiteral("lblNeprevzate"));
  lblNeprevzate->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  g->addWidget(lblNeprevzate, 0, 0, 1, 4);
  auto* pOd = new QLabel(QStringLiteral("Obdobie od"), PanelClient);
  pOd->setObjectName(QStringLiteral("Label58"));
  auto* pDo = new QLabel(QStringLiteral("do"), PanelClient);
  pDo->setObjectName(QStringLiteral("Label59"));
  cmbKAR_Od = Mesiace(PanelClient, "cmbKAR_Od");
  cmbKAR_Do = Mesiace(PanelClient, "cmbKAR_Do");
  g->addWidget(pOd, 1, 0);
  g->addWidget(cmbKAR_Od, 1, 1);
  g->addWidget(pDo, 1, 2);
  g->addWidget(cmbKAR_Do, 1, 3);
  rbtKAR_Vsetky = Radio(PanelClient, "rbtKAR_Vsetky", QStringLiteral("Všetky účty"));
  rbtKAR_Vybrane = Radio(PanelClient, "rbtKAR_Vybrane", QStringLiteral("Len vybrané"));
  g->addWidget(rbtKAR_Vsetky, 2, 0, 1, 2);
  g->addWidget(rbtKAR_Vybrane, 3, 0);
  auto* pUcet = new QWidget(PanelClient);
  // The lookup comes back disabled, which agrees with "Všetky účty" being checked below.
  CreateUcet(pUcet);
  g->addWidget(pUcet, 3, 1, 1, 3);
  chkKAR_Partner = Zaskrtnutie(PanelClient, "chkKAR_Partner", QStringLiteral("Čísla partnerov"));
  chkKAR_Texty = Zaskrtnutie(PanelClient, "chkKAR_Texty", QStringLiteral("Texty dokladov"));
  chkKAR_Mes = Zaskrtnutie(PanelClient, "chkKAR_Mes", QStringLiteral("Obraty sumovať len mesačne"));
  chkKAR_Nula = Zaskrtnutie(PanelClient, "chkKAR_Nula", QStringLiteral("Nevypísať riadky s nulovými MD, DAL"));
  chkKAR_Pocet = Zaskrtnutie(PanelClient, "chkKAR_Pocet", QStringLiteral("Vypísať aj počet obratov"));
  // The five check boxes take rows 4 to 8, which leaves r at 9 for the sorting group and 10 for
  // the empty row that stretches. A box added to the list moves the rest down by itself.
  int r = 4;
  for (QCheckBox* p : {chkKAR_Partner, chkKAR_Texty, chkKAR_Mes, chkKAR_Nula, chkKAR_Pocet})
    g->addWidget(p, r++, 0, 1, 4);
  auto* pTriedenie = new QGroupBox(QStringLiteral("  Triedenie  "), PanelClient);
  pTriedenie->setObjectName(QStringLiteral("rbtTriedenie"));
  auto* t = new QVBoxLayout(pTriedenie);
  // These two have the group box as parent, not PanelClient. Qt makes radio buttons exclusive
  // among siblings, so the sorting choice stays independent of the choice between all and selected
  // accounts.
  rbtDatum = Radio(pTriedenie, "rbtTriedenieDatum", QStringLiteral("Podľa dátumu"));
  rbtTypDokladu = Radio(pTriedenie, "rbtTriedenieTyp", QStringLiteral("Podľa typu dokladu"));
  t->addWidget(rbtDatum);
  t->addWidget(rbtTypDokladu);
  rbtDatum->setChecked(true);
  g->addWidget(pTriedenie, r++, 0, 1, 4);
  g->setRowStretch(r, 1);
  // Checked before the signals are connected, so neither handler runs during construction.
  rbtKAR_Vsetky->setChecked(true);
  connect(rbtKAR_Vsetky, &QRadioButton::toggled, this, &TREP_KartyUctovForm::rbtKAR_VsetkyClick);
  connect(rbtKAR_Vybrane, &QRadioButton::toggled, this, &TREP_KartyUctovForm::rbtKAR_VybraneClick);
}

bool TREP_KartyUctovForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  cmbKAR_Od->setCurrentIndex(0);
  // The index is the month less one: in March the range ends at index 2. Without a valid current
  // date it ends at the first month, the same as it starts.
  cmbKAR_Do->setCurrentIndex(SYS_Global->GetCurDate().isValid() ? SYS_Global->GetCurDate().month() - 1 : 0);
  rbtKAR_Vsetky->setChecked(true);
  // setChecked emits no signal when the button is already on, so the handler can't be relied on to
  // disable the lookup here.
  DisableCiselnik(DBUcet_refer);
  lblNeprevzate->setText(GetTextNeprevzate(SYS_Global->sRok));
  return true;
}

void TREP_KartyUctovForm::VFocus() {
  TREP_UcetParamForm::VFocus();
  cmbKAR_Od->setFocus();
}

bool TREP_KartyUctovForm::BeforeCiselnik(const QString& sField) {
  const bool bVysledok = TREP_UcetParamForm::BeforeCiselnik(sField);
  // The relation serves the single-entry expense kinds too: the cards are of accounts.
  if (sField.compare(QLatin1String("ucet"), Qt::CaseInsensitive) == 0) {
    // A code with a dot among its first three characters, such as "31.", is left out, while
    // "311..." passes because its first dot is the fourth character. The filter looks at the code
    // alone, hence the folder is set first to keep other kinds of records away.
    SetFilterZlozka({nZlozkaUctov});
    AddFilterCiselnik(QStringLiteral(" AND strpos(left(subjekty.refer, 3), '.') = 0"));
  }
  return bVysledok;
}

void TREP_KartyUctovForm::rbtKAR_VsetkyClick() {
  // toggled is emitted for switching off as well as on, so when the choice changes both handlers
  // run and only the one whose button is now on acts.
  if (rbtKAR_Vsetky->isChecked())
    DisableCiselnik(DBUcet_refer);
}

void TREP_KartyUctovForm::rbtKAR_VybraneClick() {
  if (rbtKAR_Vybrane->isChecked())
    EnableCiselnik(DBUcet_refer);
}

std::unique_ptr<TSYS_DataSet> TREP_KartyUctovForm::Master() const {
  auto q = CreateQuery();
  // The zero-based index of the first month is also the number of months before it. For March k is
  // 2: the balance takes the opening amount and months 1 and 2, and the detail starts with month
  // 3, so no month is missed or counted twice.
  const int k = cmbKAR_Od->currentIndex();
  QString sUcet;
  if (rbtKAR_Vybrane->isChecked()) {
    sUcet = QStringLiteral("AND ") + PrefixPodmienka(QStringLiteral("su.refer"), QStringLiteral("ucet")) + u' ';
    // The parameter is set only along with the condition that names it; the statement for all
    // accounts has no :ucet.
    q->SetParam(QStringLiteral("ucet"), UcetPrefix(tblParam.FieldByName(QStringLiteral("UCET_REFER")).AsString()));
  }
  // The balance rows of an account are summed across all records of the year, so an account gives
  // one card. The left join keeps rows whose account is null as a group of their own; a non-empty
  // account code filters that group out.
  q->SQL = QStringList{
      QStringLiteral("SELECT m.ucet, su.refer AS ucet_refer, su.nazov AS ucet_nazov, ms.rok, ") +
          PocStav(QStringLiteral("md"), k) + QStringLiteral(" AS md_poc_stav, ") + PocStav(QStringLiteral("dal"), k) +
          QStringLiteral(" AS dal_poc_stav"),
      QStringLiteral("FROM ksz.msuc m"),
      QStringLiteral("JOIN ksz.subjekty ms ON ms.cislo_subjektu = m.cislo_subjektu"),
      QStringLiteral("LEFT JOIN ksz.subjekty su ON su.cislo_subjektu = m.ucet"),
      QStringLiteral("WHERE ms.rok = :rok ") + sUcet,
      QStringLiteral("GROUP BY ms.rok, m.ucet, su.refer, su.nazov"),
      QStringLiteral("ORDER BY su.refer")};
  q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  return q;
}

std::unique_ptr<TSYS_DataSet> TREP_KartyUctovForm::Detail(TSYS_DataSet* pMaster) const {
  auto q = CreateQuery();
  // This text replaces every %1 in the WHERE below. The two conditions on the sides find the
  // journal lines, and the one on k.ucet drops the opposite account when it was not asked for. A
  // line with 5 on the md side and 7 on the dal side gives two rows in k, one for each card; with
  // 5 on both sides UNION leaves a single row, so the amount is not listed twice.
  const QString sUcet = pMaster ? QStringLiteral("= ANY(CAST(:ucty AS integer[]))") : QStringLiteral("= :ucet");
  // The lines are found through the indexes of either side; a bank statement's line
  // tells its own text, any other source its document's name.
  q->SQL = QStringList{
      QStringLiteral("SELECT k.ucet, d.datum, d.prv_doklad AS doklad, ps.refer AS doklad_refer, "
                     "CASE WHEN z.trieda = 22 THEN bp.text_r ELSE ps.nazov END AS doklad_nazov, d.suma, "
                     "mp.refer AS md_partner_refer, dp.refer AS dal_partner_refer, mu.refer AS md_ucet_refer, "
                     "du.refer AS dal_ucet_refer, d.mesiac, t.nazov"),
      QStringLiteral("FROM ksz.dennik d"),
      QStringLiteral("JOIN ksz.subjekty ds ON ds.cislo_subjektu = d.cislo_subjektu"),
      QStringLiteral("LEFT JOIN ksz.subjekty ps ON ps.cislo_subjektu = d.prv_doklad"),
      QStringLiteral("LEFT JOIN ksz.zlozky z ON z.cislo_zlozky = ps.zlozka"),
      QStringLiteral("LEFT JOIN ksz.triedy t ON t.cislo_triedy = z.trieda"),
      QStringLiteral("LEFT JOIN ksz.subjekty mp ON mp.cislo_subjektu = d.md_partner"),
      QStringLiteral("LEFT JOIN ksz.subjekty dp ON dp.cislo_subjektu = d.dal_partner"),
      QStringLiteral("LEFT JOIN ksz.subjekty mu ON mu.cislo_subjektu = d.md_ucet"),
      QStringLiteral("LEFT JOIN ksz.subjekty du ON du.cislo_subjektu = d.dal_ucet"),
      QStringLiteral("LEFT JOIN LATERAL (SELECT b.text_r FROM ksz.bankove_vypisy_polozka b "
                     "WHERE z.trieda = 22 AND b.cislo_subjektu = d.prv_doklad AND b.riadok = d.prv_riadok "
                     "ORDER BY b.cislo_objektu LIMIT 1) bp ON true"),
      QStringLiteral("CROSS JOIN LATERAL (SELECT d.md_ucet AS ucet UNION SELECT d.dal_ucet) k"),
      QStringLiteral("WHERE (d.md_ucet %1 OR d.dal_ucet %1) AND k.ucet %1 AND d.prevzaty = 'A' AND ds.rok = :rok "
                     "AND d.mesiac BETWEEN :mesod AND :mesdo")
              .arg(sUcet) +
          (chkKAR_Nula->isChecked() ? QStringLiteral(" AND coalesce(d.suma, 0) <> 0") : QString()),
      QStringLiteral("ORDER BY k.ucet, ") + (rbtTypDokladu->isChecked() ? QStringLiteral("t.nazov, ") : QString()) +
          QStringLiteral("d.datum, mu.refer, du.refer, d.cislo_subjektu")};
  // Ucty walks the master's rows, so the master has to be open by now. Without a master the
  // account starts as 0 and the user of the dataset sets the real one.
  if (pMaster)
    q->SetParam(QStringLiteral("ucty"), Ucty(*pMaster));
  else
    q->SetParam(QStringLiteral("ucet"), 0);
  q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  // The lists count from 0 and d.mesiac from 1: January to March sends 1 and 3, both ends
  // included. An end earlier than the start matches no line.
  q->SetParam(QStringLiteral("mesod"), cmbKAR_Od->currentIndex() + 1);
  q->SetParam(QStringLiteral("mesdo"), cmbKAR_Do->currentIndex() + 1);
  return q;
}

// The footers' heights by the count of turnovers and the totals per date.
void TREP_KartyUctovForm::Pasy(TSYS_Report& report) const {
  // With the count wanted, the footers get these heights and their child bands stay as the
  // template has them. Without it the child bands are hidden and the footers keep the template's
  // heights.
  if (chkKAR_Pocet->isChecked()) {
    report.Band(QStringLiteral("UcetFooter")).Height = 25;
    report.Band(QStringLiteral("DatumFooter")).Height = 17;
    report.Band(QStringLiteral("MesiacFooter")).Height = 17;
  } else {
    for (const char* s : {"UcetFooterChild", "DatumFooterChild", "MesiacFooterChild"}) {
      TSYS_ReportBand& band = report.Band(QLatin1String(s));
      band.Height = 0;
      band.Visible = false;
    }
  }
  // Has to follow the count branch, which gives DatumFooter a height of 17. With both boxes
  // checked, the reverse order would leave the hidden date footer with that height.
  if (chkKAR_Mes->isChecked())
    for (const char* s : {"DatumFooter", "DatumFooterChild"}) {
      TSYS_ReportBand& band = report.Band(QLatin1String(s));
      band.Height = 0;
      band.Visible = false;
    }
}

bool TREP_KartyUctovForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // The report receives bare pointers. Declared outside the callback, the datasets stay alive
  // until FRun ends, after PrintReport has returned.
  std::unique_ptr<TSYS_DataSet> pMaster, pDetail;
  const TSYS_WaitCursor kurzor;
  PrintReport([&] {
    pMaster = Master();
    // Opened before Detail is called, because Detail collects the account numbers from its rows.
    pMaster->Open();
    pDetail = Detail(pMaster.get());
    TSYS_Report& report = SYS_ReportForm->frxReport;
    // Loaded before Pasy runs, which looks the bands up by the names they have in this template.
    SYS_ReportForm->LoadReport(QStringLiteral("kartyuctov"));
    report.SetDataSet(QStringLiteral("Master Data"), pMaster.get());
    report.SetDataSet(QStringLiteral("Detail Data"), pDetail.get());
    report.SetVariable(QStringLiteral("PARTNER"), chkKAR_Partner->isChecked() ? 1 : 0);
    report.SetVariable(QStringLiteral("TEXTY"), chkKAR_Texty->isChecked() ? 1 : 0);
    report.SetVariable(QStringLiteral("TITLE"), QStringLiteral("Karty účtov (") +
                                                    GetNazovMesiaca(cmbKAR_Od->currentIndex() + 1) +
                                                    QStringLiteral(" - ") +
                                                    GetNazovMesiaca(cmbKAR_Do->currentIndex() + 1) + u' ' +
                                                    SYS_Global->sRok + u')');
    SpolocnePremenne(report);
    Pasy(report);
  });
  return true;
}

// The accounts of the master's cards as an array for the statement; a balance row
// without an account has no lines.
QString TREP_KartyUctovForm::Ucty(TSYS_DataSet& master) {
  QList<int> a;
  // One field reference serves the whole loop, since it gives the value of the row the dataset
  // stands on.
  TSYS_Field& ucet = master.FieldByName("ucet");
  for (master.First(); !master.Eof(); master.Next())
    if (!ucet.IsNull())
      a << ucet.AsInteger();
  // The loop ends behind the last row; going back lets the next reader start with the first card.
  master.First();
  return IntArrayToSQLArray(a);
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_KartyUctovForm);
