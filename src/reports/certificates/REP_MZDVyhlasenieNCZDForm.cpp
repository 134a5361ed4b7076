/*
 * Lets the user complete an employee's tax declaration and prints it over two background pictures.
 * FInit fills the name, today's date and the children from the database, the user may correct
 * them, and FRun sends the state of the controls to the report as variables. The employee's
 * personal data do not pass through the dialog: FRun reads them again into QData. Both queries
 * depend on nSubjektAkt, the number of the current employee.
 */
#include "reports/certificates/REP_MZDVyhlasenieNCZDForm.h"

#include "reports/tax/REP_DanovyDialog.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/datasets/SYS_Field.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
// A date that is not valid becomes an empty string, so its place on the form stays blank; 5 March
// 2024 becomes "05.03.2024".
QString Datum(const QDateEdit* p) {
  const QDate d = TREP_DanovyDialog::Datum(p);
  return d.isValid() ? d.toString(S("dd.MM.yyyy")) : QString();
}
} // namespace

// The counter r carries the layout from block to block: row 0 holds the employee, 1 to 3 the check
// boxes, 4 the headings, 5 to 9 the children and 10 the date. Row 11 takes the stretch and keeps
// the rest at the top. A new block must advance r as well, or the next one lands on top of it.
TREP_MZDVyhlasenieNCZDForm::TREP_MZDVyhlasenieNCZDForm() {
  setObjectName(S("REP_MZDVyhlasenieNCZDForm"));
  setWindowTitle(S("Vyhlásenie na uplatnenie nezdaniteľnej časti základu dane"));
  auto* g = new QGridLayout(PanelClient);
  g->addWidget(new QLabel(S("Zamestnanec:"), PanelClient), 0, 0);
  lblZamestnanec = new QLabel(PanelClient);
  lblZamestnanec->setObjectName(S("lblZamestnanec"));
  g->addWidget(lblZamestnanec, 0, 1, 1, 2);
  int r = 1;
  const auto zaskrtnutie = [&](const char* sMeno, const char* sText) {
    g->addWidget(new QLabel(S(sText), PanelClient), r, 0);
    QCheckBox* p = CreateCheckBox(PanelClient, sMeno, QString());
    g->addWidget(p, r++, 1);
    return p;
  };
  chkUplNCZD = zaskrtnutie("chkUplNCZD", "Uplatňujem si NČZD na daňovníka:");
  chkDochodok = zaskrtnutie("chkDochodok", "Som poberateľom dôchodku:");
  chkBonus = zaskrtnutie("chkBonus", "Uplatňujem si daňový bonus na dieťa:");
  g->addWidget(new QLabel(S("Meno a priezvisko:"), PanelClient), r, 1);
  g->addWidget(new QLabel(S("Dátum narodenia:"), PanelClient), r++, 2);
  for (int i = 0; i < nSlotov; ++i, ++r) {
    g->addWidget(new QLabel(S("%1.").arg(i + 1), PanelClient), r, 0);
    // The temporary byte array behind constData() lives until the end of this statement, long
    // enough for the call; the pointer must not be stored for later. Index 0 gets the name
    // edtDietaMeno1, matching the numbering of the report variables.
    edtDietaMeno[i] = CreateTextEdit(PanelClient, S("edtDietaMeno%1").arg(i + 1).toLatin1().constData());
    edtDietaDatum[i] = TREP_DanovyDialog::PrazdnyDatum(PanelClient, S("edtDietaDatum%1").arg(i + 1).toLatin1().constData());
    g->addWidget(edtDietaMeno[i], r, 1);
    g->addWidget(edtDietaDatum[i], r, 2);
  }
  g->addWidget(new QLabel(S("Dňa:"), PanelClient), r, 0);
  edtDna = TREP_DanovyDialog::PrazdnyDatum(PanelClient, "edtDna");
  g->addWidget(edtDna, r++, 1);
  g->setRowStretch(r, 1);
}

bool TREP_MZDVyhlasenieNCZDForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  edtDna->setDate(TSYS_Hodiny::Dnes());
  // Without a current employee the dialog still opens, with today's date and the name and children
  // left empty.
  if (nSubjektAkt <= 0)
    return true;
  lblZamestnanec->setText(GetReferSubjektu(nSubjektAkt) + S(" - ") + GetNazovSubjektu(nSubjektAkt));
  auto q = CreateQuery();
  // Children marked with bonus 'A' are read. Sorting by name and then by riadok settles which
  // child takes which slot, and so which ones no longer fit.
  q->SQL = QStringList{S("SELECT p.meno, p.dat_nar FROM ksz.mzd_deti_hlavicka h JOIN ksz.mzd_deti_polozka p ON "
                         "p.cislo_subjektu = h.cislo_subjektu WHERE h.pracovnik = :p AND p.bonus = 'A' "
                         "ORDER BY p.meno, p.riadok")};
  q->SetParam(S("p"), nSubjektAkt);
  q->Open();
  QStringList aNavyse;
  int i = 0;
  // The counter i runs over all the children, not just those placed. With seven children, indexes
  // 0 to 4 fill the slots, the names at 5 and 6 go to aNavyse, and i ends at 7. Next() and ++i
  // stand in the loop header, so the continue below cannot skip them.
  for (q->First(); !q->Eof(); q->Next(), ++i) {
    const QString sMeno = q->FieldByName(S("meno")).AsString().trimmed();
    if (i >= nSlotov) {
      aNavyse << sMeno;
      continue;
    }
    edtDietaMeno[i]->setText(sMeno);
    // A child without a birth date keeps its name, and the date editor stays as the constructor
    // made it.
    if (q->FieldByName(S("dat_nar")).AsDate().isValid())
      edtDietaDatum[i]->setDate(q->FieldByName(S("dat_nar")).AsDate());
  }
  // One child found is enough to tick the claim; with none, the box is left as it was.
  if (i > 0)
    chkBonus->setChecked(true);
  // The form has five slots; the children beyond them are named, so that the
  // declaration is completed by hand.
  if (!aNavyse.isEmpty())
    SYS_Error->SetWarning(S("Vyhlásenie má miesto pre %1 detí, ďalšie deti s daňovým bonusom treba doplniť ručne: %2")
                              .arg(nSlotov)
                              .arg(aNavyse.join(S(", "))));
  return true;
}

bool TREP_MZDVyhlasenieNCZDForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  return NavrhniOkraje(npHore, npVlavo, nbFixOkraj, 5);
}

bool TREP_MZDVyhlasenieNCZDForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  const TSYS_WaitCursor kurzor;
  PrintReport([&] {
    const QString sSablona = SYS_Global->sExePath + S("reports/frx_mzd_vyhlasenie_nczd.xml");
    const QString sObrazok1 = SYS_Global->sExePath + S("images/mz_vyhlasenie_nczd_1.jpg");
    const QString sObrazok2 = SYS_Global->sExePath + S("images/mz_vyhlasenie_nczd_2.jpg");
    // All three files are checked before anything is loaded, so a missing picture stops the print
    // with its path instead of leaving a page without its form.
    for (const QString& s : {sSablona, sObrazok1, sObrazok2})
      if (!QFileInfo(s).isFile())
        throw EKolmar(S("Súbor \"%1\" neexistuje !").arg(s));
    SYS_ReportForm->LoadReport(S("mzd_vyhlasenie_nczd"));
    TSYS_Report& report = SYS_ReportForm->frxReport;
    // The two pages are reached by index below, which does no range check of its own; a template
    // with one page has to be refused here.
    if (report.Pages().size() < 2)
      throw EKolmar(S("Šablóna vyhlásenia nemá dve strany !"));
    report.Pages()[0]->Background = sObrazok1;
    report.Pages()[1]->Background = sObrazok2;
    auto q = CreateQuery();
    // The outer joins keep the employee's row even when no state or marital status is recorded.
    q->SQL = QStringList{S("SELECT z.cislo_subjektu, z.meno, z.priezvisko, z.titul, z.rodne_cislo, "
                           "trim(coalesce(z.ulica, '')) AS ulica, trim(coalesce(z.cislo, '')) AS cislo, "
                           "coalesce(z.obec, '') AS obec, coalesce(z.psc, '') AS psc, st.kod AS stat, "
                           "rs.nazov AS rodinny_stav FROM ksz.mzd_zakladne_udaje z "
                           "LEFT JOIN ksz.mzd_stat st ON st.cislo_subjektu = z.stat "
                           "LEFT JOIN ksz.subjekty rs ON rs.cislo_subjektu = z.rod_stav WHERE z.cislo_subjektu = :p")};
    q->SetParam(S("p"), nSubjektAkt);
    q->Open();
    // The dataset moves to the member because the report gets a raw pointer; the local q would be
    // destroyed at the end of the callback.
    QData = std::move(q);
    report.SetDataSet(S("frxDBData"), QData.get());
    const auto firma = [](const char* s) { return SYS_Global->GetUdajFirmy(S(s)).trimmed(); };
    report.SetVariable(S("FIRMA"), firma("FIRMA_NAZOV") + S(", ") + firma("ULICA") + u' ' + firma("CISLO") + S(", ") +
                                       firma("PSC") + u' ' + firma("OBEC"));
    const auto znak = [](const QCheckBox* p) { return p->isChecked() ? S("x") : QString(); };
    report.SetVariable(S("NCZD"), znak(chkUplNCZD));
    report.SetVariable(S("DOCHODOK"), znak(chkDochodok));
    report.SetVariable(S("BONUS"), znak(chkBonus));
    // All five pairs are set on every run, including the unused ones, so DIETA_MENO1 to
    // DIETA_MENO5 always have a value, taken from the editors and not from the database.
    for (int i = 0; i < nSlotov; ++i) {
      report.SetVariable(S("DIETA_MENO%1").arg(i + 1), edtDietaMeno[i]->text());
      report.SetVariable(S("DIETA_DATUM%1").arg(i + 1), Datum(edtDietaDatum[i]));
    }
    report.SetVariable(S("DNA"), Datum(edtDna));
    report.SetVariable(S("COPYRIGHT"), SYS_Global->GetCopyright());
    report.SetVariable(S("SPRACOVAL"), SYS_Global->GetSpracoval());
  });
  // Released once PrintReport has returned, when the dataset is no longer needed for the print.
  QData.reset();
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDVyhlasenieNCZDForm);
