/*
 * Runs the dialog of the quarterly statement of withheld tax advances and produces its print or
 * its XML file. FInit refuses years after 2012 and fills in the defaults; FRun prints, and the
 * export button writes the file. Either way the amounts are computed into a table, shown in a
 * second form where the user can correct them, and then read back from that form for the output.
 * Years up to 2009 are printed from a report template, later ones through FDF files. The year is
 * read from SYS_Global at each step, and errors in the output end in SYS_Error.
 */
#include "reports/tax/REP_MZDPrehladZrazForm.h"

#include "reports/tax/MZD_PrehladVstForm.h"
#include "reports/tax/MZD_PrehladVstForm10.h"
#include "reports/tax/REP_DanovyDialog.h"
#include "reports/tax/REP_FdfPolia.h"
#include "reports/tax/REP_MZDPrehladZrazFdf.h"
#include "reports/tax/REP_MZDPrehladZrazVypocet.h"
#include "system/core/files/SYS_EDane.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/text/SYS_Format.h"
#include "system/report/SYS_FormularStrana.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/report/SYS_ReportForm.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QScreen>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

int Rok() { return SYS_Global->sRok.toInt(); }

// The statement exists for the years 2010 to 2012; from 2013 the monthly one
// replaces it.
constexpr int nPoslednyRok = 2012;

} // namespace

TREP_MZDPrehladZrazForm::TREP_MZDPrehladZrazForm() {
  setObjectName(S("REP_MZDPrehladZrazForm"));
  setWindowTitle(S("Prehľad o zrazených preddavkoch na daň"));
  // riadky carries the grid and the number of its next free row; both are handed on to Skupina
  // below, so the order of the calls is the order on the screen.
  TREP_DanovyDialog::TRiadky riadky = TREP_DanovyDialog::TRiadky::Panel(PanelClient);
  edtHS_Urad = CreateTextEdit(PanelClient, "edtHS_Urad");
  riadky.Riadok("Daňový úrad", edtHS_Urad);
  // The position matters: index 1 is read as corrective in Udaje.
  cmbHS_Druh = CreateComboBox(PanelClient, "cmbHS_Druh", {S("riadny"), S("opravný")});
  riadky.Riadok("Druh prehľadu", cmbHS_Druh);
  // The quarter is taken as the index plus one, so the entries must stay in this order.
  cmbHS_Stvrtrok = CreateComboBox(PanelClient, "cmbHS_Stvrtrok",
                                  {S("1. štvrťrok"), S("2. štvrťrok"), S("3. štvrťrok"), S("4. štvrťrok")});
  riadky.Riadok("Štvrťrok", cmbHS_Stvrtrok);
  edtHS_Datum = CreateDateEdit(PanelClient, "edtHS_Datum");
  riadky.Riadok("Dátum", edtHS_Datum);
  riadky.Zamestnavatel("edtHS_", edtHS_Priezvisko, edtHS_Meno, edtHS_Titul, edtHS_Obchodne, edtHS_Forma);
  edtVyhotovil = CreateTextEdit(PanelClient, "edtVyhotovil");
  riadky.Riadok("Vyhotovil", edtVyhotovil);
  // These two only collect the widgets Skupina creates; the pointers are copied to the members
  // right after.
  TREP_ZiadostOPoukazanie bonus{}, premia{};
  Skupina(riadky.g, riadky.r, "žiadame o poukázanie sumy rozdielu daňového bonusu", "", bonus);
  Skupina(riadky.g, riadky.r, "žiadame o poukázanie sumy rozdielu zamestnaneckej prémie", "P", premia);
  chkZiadost = bonus.chkZiadost, chkPoukazka = bonus.chkPoukazka, chkUcet = bonus.chkUcet;
  edtUcet = bonus.edtUcet, edtBanka = bonus.edtBanka;
  chkZiadostP = premia.chkZiadost, chkPoukazkaP = premia.chkPoukazka, chkUcetP = premia.chkUcet;
  edtUcetP = premia.edtUcet, edtBankaP = premia.edtBanka;
  // The row after the last one takes all spare height, which keeps the filled rows together at the
  // top.
  riadky.g->setRowStretch(riadky.r, 1);
  // The file is only written: the user submits it through eDane.
  btnExport = TREP_DanovyDialog::ExportBox(*this, riadky.pOkno, [this] { btnExportClick(); }, false);
  // Ticked before the signals are connected, so no click handler runs while the form is still
  // being built.
  for (QCheckBox* p : {chkZiadost, chkUcet, chkZiadostP, chkUcetP})
    p->setChecked(true);
  for (QCheckBox* p : {chkZiadost, chkZiadostP})
    connect(p, &QCheckBox::toggled, this, [this, p] { chkZiadostClick(p); });
  for (QCheckBox* p : {chkUcet, chkUcetP})
    connect(p, &QCheckBox::toggled, this, [this, p] { chkUcetClick(p); });
  cmbHS_Druh->setFocus();
}

// Builds one request group starting at row r and moves r past it, so that the next group can
// follow. The suffix keeps the widget names of the two groups apart: chkUcet and chkUcetP.
void TREP_MZDPrehladZrazForm::Skupina(QGridLayout* g, int& r, const char* sText, const char* sPripona,
                                      TREP_ZiadostOPoukazanie& z) {
  // Each call returns a temporary, so the pointer from constData is valid only until the end of
  // the statement that uses it.
  const auto meno = [sPripona](const char* s) { return (QLatin1String(s) + QLatin1String(sPripona)).toLatin1(); };
  z.chkZiadost = CreateCheckBox(PanelClient, meno("chkZiadost").constData(), S(sText));
  g->addWidget(z.chkZiadost, r++, 0, 1, 4);
  z.chkPoukazka = CreateCheckBox(PanelClient, meno("chkPoukazka").constData(), S("poštovou poukážkou"));
  g->addWidget(z.chkPoukazka, r++, 0, 1, 4);
  z.chkUcet = CreateCheckBox(PanelClient, meno("chkUcet").constData(), S("na účet"));
  // r is not raised here, because the account and bank fields go into the same row, in columns 1
  // to 3.
  g->addWidget(z.chkUcet, r, 0);
  auto* pUcet = new QHBoxLayout;
  z.edtUcet = CreateTextEdit(PanelClient, meno("edtUcet").constData());
  z.edtBanka = CreateTextEdit(PanelClient, meno("edtBanka").constData());
  pUcet->addWidget(z.edtUcet, 2);
  pUcet->addWidget(new QLabel(S("/"), PanelClient));
  pUcet->addWidget(z.edtBanka);
  g->addLayout(pUcet, r++, 1, 1, 3);
}

// Gathers the bonus widgets anew at each call, so one set of handlers can serve both groups. The
// order must be that of the fields in TREP_ZiadostOPoukazanie.
TREP_ZiadostOPoukazanie TREP_MZDPrehladZrazForm::Bonus() const {
  return {chkZiadost, chkPoukazka, chkUcet, edtUcet, edtBanka};
}

TREP_ZiadostOPoukazanie TREP_MZDPrehladZrazForm::Premia() const {
  return {chkZiadostP, chkPoukazkaP, chkUcetP, edtUcetP, edtBankaP};
}

// Tells the group by the two premium boxes that have handlers; any other box counts as one of the
// bonus group.
TREP_ZiadostOPoukazanie TREP_MZDPrehladZrazForm::Skupina(const QCheckBox* pBox) const {
  return pBox == chkZiadostP || pBox == chkUcetP ? Premia() : Bonus();
}

void TREP_MZDPrehladZrazForm::chkZiadostClick(QCheckBox* pBox) { Skupina(pBox).ZiadostKlik(); }

void TREP_MZDPrehladZrazForm::chkUcetClick(QCheckBox* pBox) { Skupina(pBox).UcetKlik(); }

// False means the form can't be used. The checks come before the fields are filled, so a refused
// year or organisation leaves them untouched.
bool TREP_MZDPrehladZrazForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  if (Rok() > nPoslednyRok) {
    SYS_Error->SetFail(S("Štvrťročný prehľad o zrazených preddavkoch na daň sa za rok %1 nepodáva, použite "
                         "mesačný prehľad !")
                           .arg(SYS_Global->sRok));
    return false;
  }
  if (!KontrolaTypuOrganizacie())
    return false;
  cmbHS_Druh->setCurrentIndex(0);
  cmbHS_Stvrtrok->setCurrentIndex(0);
  edtHS_Urad->setText(SYS_Global->GetUdajFirmy(S("danovy_urad")));
  TREP_DanovyDialog::NaplnZamestnavatela(edtHS_Priezvisko, edtHS_Meno, edtHS_Titul, edtHS_Obchodne, edtHS_Forma);
  edtHS_Datum->setDate(TSYS_Hodiny::Dnes());
  // Who prepared it: the user logged in, as the other statements have it.
  edtVyhotovil->setText(SYS_Global->sUserLogin);
  // The configured account and bank, the premium's the same as the bonus's.
  Bonus().UcetKlik();
  // This copy must come after UcetKlik, which puts the texts into the bonus fields.
  edtUcetP->setText(edtUcet->text());
  edtBankaP->setText(edtBanka->text());
  return true;
}

bool TREP_MZDPrehladZrazForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  return NavrhniOkraje(npHore, npVlavo, nbFixOkraj, 1);
}

// True for the years that Tlac2010 prints through FDF files; up to 2009 the report template is
// used.
bool TREP_MZDPrehladZrazForm::FCreateFDF() { return Rok() >= 2010; }

// A year after 2012 prints nothing. The year is tested again here because Rok() reads the current
// value and not the one FInit saw.
bool TREP_MZDPrehladZrazForm::FRun() {
  if (Rok() <= 2009)
    PrintPrehlad2009();
  else if (Rok() <= nPoslednyRok)
    PrintExportPrehlad2010(0);
  return true;
}

void TREP_MZDPrehladZrazForm::btnExportClick() {
  if (Rok() > nPoslednyRok)
    return;
  PrintExportPrehlad2010(1);
}

// Joins three sources: the firm's stored data, the texts of this dialog, and the amounts and dates
// from the form the user has just edited.
TREP_MZDPrehladZrazXml::TUdaje TREP_MZDPrehladZrazForm::Udaje(const TMZD_PrehladVstForm10& f, int nStvrtrok,
                                                              const std::array<bool, 12>& aBonus) const {
  TREP_MZDPrehladZrazXml::TUdaje u;
  // Assigns only the TFirma part of u. It comes first so that the dialog's texts, set below, win
  // over any field they share with it.
  static_cast<TREP_DanovyDialog::TFirma&>(u) = TREP_DanovyDialog::Firma(Rok());
  u.sUrad = edtHS_Urad->text();
  u.sRok = SYS_Global->sRok;
  u.bOpravny = cmbHS_Druh->currentIndex() == 1;
  u.nStvrtrok = nStvrtrok;
  u.sPriezvisko = edtHS_Priezvisko->text();
  u.sMeno = edtHS_Meno->text();
  u.sTitul = edtHS_Titul->text();
  u.sObchodne = edtHS_Obchodne->text();
  u.sForma = edtHS_Forma->text();
  u.sVyhotovil = edtVyhotovil->text();
  u.dVyhotovenie = edtHS_Datum->date();
  for (int k = 1; k <= 3; ++k) {
    // f is asked by calendar month, the arrays by position in the quarter: in quarter 3, k = 1
    // reads month 7 and stores it at index 0.
    const int m = 3 * (nStvrtrok - 1) + k;
    for (int n = 1; n <= TREP_MZDPrehladZrazVypocet::nRiadkov; ++n)
      u.aSumy[k - 1][n - 1] = f.Suma(m, n);
    // Only these rows have a date; TREP_MZDPrehladZrazFdf reads the same four.
    for (int n : {1, 8, 9, 13})
      u.aDatumy[k - 1][n - 1] = f.Datum(m, n);
  }
  // The months with a bonus difference come from the computed table; corrections made in the form
  // do not change them.
  u.aBonus = aBonus;
  // The quarter's sums the user may have corrected: rows D and H of its third
  // month (the other quarters' months are hidden and hold nothing).
  u.bonus = {chkZiadost->isChecked(), chkPoukazka->isChecked(), chkUcet->isChecked(), edtUcet->text(),
             edtBanka->text(), f.Suma(3 * nStvrtrok, TREP_MZDPrehladZrazVypocet::nD)};
  // 3 * nStvrtrok is the last month of the quarter, 6 for quarter 2.
  u.premia = {chkZiadostP->isChecked(), chkPoukazkaP->isChecked(), chkUcetP->isChecked(), edtUcetP->text(),
              edtBankaP->text(), f.Suma(3 * nStvrtrok, TREP_MZDPrehladZrazVypocet::nH)};
  return u;
}

// Mode 0 prints, any other value writes the XML file. Both compute the table, let the user edit it
// and build the same data record, so print and file follow the same rules.
void TREP_MZDPrehladZrazForm::PrintExportPrehlad2010(int nMode) {
  try {
    const int nRok = Rok();
    const int nStvrtrok = cmbHS_Stvrtrok->currentIndex() + 1;
    // Declared outside the block because the form's callback and Udaje still need the table after
    // it.
    TREP_MZDPrehladZrazVypocet::TTabulka t;
    QString sDen;
    {
      // Lives only in this block, so the wait cursor does not last into the time when the user
      // edits the form.
      const TSYS_WaitCursor kurzor;
      sDen = GetMzdyVarS(S("DENVYP")).trimmed();
      // A missing payday stops the run before the form opens; the catch below turns the exception
      // into a message.
      if (sDen.isEmpty())
        throw EKolmar(S("Nie je vyplnený deň výplaty v konfigurácií miezd !"));
      t = TREP_MZDPrehladZrazVypocet::Tabulka(TREP_MZDPrehladZrazVypocet::Sumy(nRok), nStvrtrok);
    }
    TMZD_PrehladVstForm10 f;
    // The callback gets month and then row, while the table takes row and then month, so the
    // arguments are swapped on purpose.
    f.Napln(nStvrtrok, nRok, sDen, [&t](int m, int n) { return t.R(n, m); });
    // However the dialog is closed, the statement goes on with what it holds.
    f.exec();
    const TSYS_WaitCursor kurzor;
    // From here on the amounts are those of the form; of the table only aBonus is still used.
    const TREP_MZDPrehladZrazXml::TUdaje u = Udaje(f, nStvrtrok, t.aBonus);
    if (nMode == 0) {
      Tlac2010(u);
      return;
    }
    QString sSubor = XmlExportSubor(S("prehlad"), TSYS_Hodiny::Dnes());
    ZapisXml(sSubor, TREP_MZDPrehladZrazXml::Riadky(u));
    SYS_Error->SetWarning(S("UPOZORNENIE ! \r\rCez eDane FSSR treba odoslať súbor: ") + sSubor);
  } catch (...) {
    // Whatever is thrown above ends here as a message and does not leave the method.
    SYS_Error->SetFail(FailText(S("Chyba pri vytváraní zostavy !"), ExceptionText(std::current_exception())));
  }
}

void TREP_MZDPrehladZrazForm::Tlac2010(const TREP_MZDPrehladZrazXml::TUdaje& u) {
  // The folder is appended directly, so sExePath must end with a slash.
  const QString sPdf = SYS_Global->sExePath + S("PDF/");
  const QString sPrehlad = sPdf + S("prehlad1.pdf"), sZiadost = sPdf + S("prehlad2.pdf");
  // The path of each form is given twice: once to be written into the FDF data, once for the print
  // job itself.
  TlacFormulara({{FdfSubor(S("prehlad1_")), TREP_MZDPrehladZrazFdf::Prehlad(u, sPrehlad), sPrehlad},
                 {FdfSubor(S("prehlad2_")), TREP_MZDPrehladZrazFdf::Ziadost(u, sZiadost), sZiadost}},
                Strana2010(u));
}

// Lays out the figures of the statement as a plain page: a column for each month of the quarter,
// the rows in three titled parts and the two requested sums at the end.
TSYS_FormularStrana TREP_MZDPrehladZrazForm::Strana2010(const TREP_MZDPrehladZrazXml::TUdaje& u) const {
  TSYS_FormularStrana s;
  s.sNazov = windowTitle();
  // simplified() removes the extra blanks that empty parts of the name can leave.
  s.aHlavicka = {TREP_FdfPolia::Subjekt(u.sObchodne, u.sPriezvisko, u.sMeno, u.sTitul).simplified(),
                 S("DIČ: %1   %2").arg(u.sDic, TSYS_FormularStrana::Adresa(u.sUlica, u.sCislo, u.sPsc, u.sObec)),
                 S("Obdobie: %1. štvrťrok %2   %3").arg(u.nStvrtrok).arg(u.sRok, u.bOpravny ? S("opravný") : S("riadny"))};
  for (int k = 1; k <= 3; ++k)
    s.aStlpce << GetNazovMesiaca(3 * (u.nStvrtrok - 1) + k);
  const auto suma = [](const Currency& c) { return FormatCurr(S("#,##0.00"), c); };
  const char* const aCasti[] = {"I. časť - Preddavky na daň", "II. časť - Daň vyberaná zrážkou",
                                "III. časť - Rekapitulácia"};
  for (int n = 1; n <= TREP_MZDPrehladZrazVypocet::nRiadkov; ++n) {
    // A title goes before the first row of each part. The row also selects its text: 1 gives index
    // 0, 9 gives 1 and nA gives 2.
    if (n == 1 || n == 9 || n == TREP_MZDPrehladZrazVypocet::nA)
      s.Riadok(QString(), S(aCasti[n == 1 ? 0 : n == 9 ? 1 : 2]), {});
    QStringList aHodnoty;
    for (int k = 0; k < 3; ++k)
      aHodnoty << suma(u.aSumy[k][n - 1]);
    // Rows are named as in the form: numbers up to the one before nA, then letters, so nA itself
    // is "A" and nA + 1 is "B".
    s.Riadok(n < TREP_MZDPrehladZrazVypocet::nA ? QString::number(n)
                                                 : QString(QChar(u'A' + n - TREP_MZDPrehladZrazVypocet::nA)),
             QString(), aHodnoty);
  }
  // The request rows hold a single sum for the whole quarter, so only one value is given.
  s.Riadok(QString(), S("IV. Žiadosť o daňový bonus"), {suma(u.bonus.nSuma)});
  s.Riadok(QString(), S("V. Žiadosť o zamestnaneckú prémiu"), {suma(u.premia.nSuma)});
  return s;
}

namespace {

// The whole units of an amount, cut towards zero, and its hundredths as two digits.
qint64 Cele(const Currency& c) { return c.Raw() / 10000; }

// Raw counts ten-thousandths: 12.3456 is 123456, divided by 100 gives 1234, and the remainder by
// 100 is 34. Abs is needed because the remainder of a negative number is negative in C++; the sign
// is left to Cele, so -12.34 gives -12 and "34".
QString Stotiny(const Currency& c) { return TREP_FdfPolia::Dve(int(c.Abs().Raw() / 100 % 100)); }

} // namespace

// Prints the statement for years up to 2009: the table is computed and edited as for the later
// years, but the result goes into the variables of a report whose pages have scanned forms as
// background.
void TREP_MZDPrehladZrazForm::PrintPrehlad2009() {
  try {
    const int nRok = Rok();
    // The pay of 2008 was computed in crowns; the statement of that year is in them.
    const bool bKoruny = SYS_Global->sRok == QLatin1String("2008");
    const int nStvrtrok = cmbHS_Stvrtrok->currentIndex() + 1;
    TREP_MZDPrehladZrazVypocet::TTabulka t;
    TREP_DanovyDialog::TFirma firma;
    QString sDen;
    {
      const TSYS_WaitCursor kurzor;
      // The firm's row of the year read once (the mobile is not among its columns there).
      firma = TREP_DanovyDialog::Firma(nRok);
      sDen = GetMzdyVarS(S("DENVYP")).trimmed();
      t = TREP_MZDPrehladZrazVypocet::Tabulka2009(TREP_MZDPrehladZrazVypocet::Sumy(nRok, bKoruny), nStvrtrok, bKoruny);
    }
    // Taken from the table before the form opens: the last row in the third month of the quarter,
    // so month 3 for quarter 1.
    const Currency nBonus = t.R(TREP_MZDPrehladZrazVypocet::nRiadkov2009, 3 * nStvrtrok);
    TMZD_PrehladVstForm f;
    f.Napln(nStvrtrok, nRok, sDen, [&t](int m, int n) { return t.R(n, m); });
    // As wide as the screen allows, at most 1160 pixels, at its left edge.
    if (const QScreen* pObrazovka = QGuiApplication::primaryScreen()) {
      const QRect r = pObrazovka->availableGeometry();
      // Five pixels are kept free: a screen 1024 wide gives 1019, one 1920 wide gives the limit of
      // 1160.
      f.resize(std::min(r.width() - 5, 1160), f.height());
      f.move(r.left() + 3, f.y());
    }
    // However the dialog is closed, the statement goes on with what it holds.
    f.exec();
    // The lambda refers to the local form, table and firm data, so it must run before this method
    // returns.
    PrintReport([&] {
      SYS_ReportForm->LoadReport(bKoruny ? S("mzd_hlasenie_s_skk") : S("mzd_hlasenie_s"));
      TSYS_Report& report = SYS_ReportForm->frxReport;
      // The template in crowns has two form pages, the other three. The count is checked first
      // because the loop below indexes the pages directly.
      const int nObrazkov = bKoruny ? 2 : 3;
      if (int(report.Pages().size()) < nObrazkov)
        throw EKolmar(S("Šablóna prehľadu nemá %1 strany !").arg(nObrazkov));
      // The first page gets shlasenie1_08.jpg for 2008 and shlasenie1.jpg for other years.
      for (int i = 0; i < nObrazkov; ++i)
        report.Pages()[i]->Background = SYS_Global->sExePath + S("images/shlasenie%1%2.jpg").arg(i + 1).arg(bKoruny ? S("_08") : QString());
      for (int k = 1; k <= 3; ++k) {
        const int m = 3 * (nStvrtrok - 1) + k;
        for (int n = 1; n <= TREP_MZDPrehladZrazVypocet::nRiadkov2009; ++n) {
          // The row is padded to two digits so that the names stay unambiguous: month 2, row 7
          // gives C_SUMA207. Each amount is passed as a whole, as its units and as its hundredths.
          const QString sRR = TREP_FdfPolia::Dve(n), sK = QString::number(k);
          const Currency v = f.Suma(m, n);
          report.SetVariable(S("C_SUMA") + sK + sRR, QVariant::fromValue(v));
          report.SetVariable(S("SUMA") + sK + sRR, Cele(v));
          report.SetVariable(S("D_SUMA") + sK + sRR, Stotiny(v));
        }
        // The dated rows of this older form, not the same as the 1, 8, 9 and 13 used from 2010.
        for (int n : {1, 7, 8, 11})
          report.SetVariable(S("DATUM%1").arg(k) + TREP_FdfPolia::Dve(n), f.Datum(m, n));
      }
      // Only the bonus request goes into this report; the premium boxes are not read here.
      report.SetVariable(S("ZIADOST"), int(chkZiadost->isChecked()));
      report.SetVariable(S("POUKAZKA"), int(chkPoukazka->isChecked()));
      report.SetVariable(S("UCET"), int(chkUcet->isChecked()));
      // The bonus as computed: what the user typed into row D does not change it.
      report.SetVariable(S("C_BONUS_SUMA"), QVariant::fromValue(nBonus));
      report.SetVariable(S("BONUS_SUMA"), Cele(nBonus));
      report.SetVariable(S("D_BONUS_SUMA"), Stotiny(nBonus));
      report.SetVariable(S("CISLO_UCTU"), edtUcet->text());
      report.SetVariable(S("KOD_BANKY"), edtBanka->text());
      for (int m = 1; m <= 12; ++m)
        report.SetVariable(S("BONUS_MESIAC%1").arg(m), int(t.aBonus[m - 1]));
      report.SetVariable(S("DATUM"), edtHS_Datum->date());
      report.SetVariable(S("DIC"), firma.sDic);
      report.SetVariable(S("URAD"), edtHS_Urad->text().toUpper());
      report.SetVariable(S("DRUH"), cmbHS_Druh->currentIndex());
      report.SetVariable(S("STVRTROK"), QString::number(nStvrtrok));
      report.SetVariable(S("ROK"), SYS_Global->sRok);
      report.SetVariable(S("PRIEZVISKO"), edtHS_Priezvisko->text().toUpper());
      report.SetVariable(S("MENO"), edtHS_Meno->text().toUpper());
      report.SetVariable(S("TITUL"), edtHS_Titul->text().toUpper());
      report.SetVariable(S("OBCHODNE_MENO"), edtHS_Obchodne->text().toUpper());
      report.SetVariable(S("PRAVNA_FORMA"), edtHS_Forma->text().toUpper());
      // Only the first entry names std::pair: the type of the list is deduced from it, and the
      // other braces convert to that type.
      for (const auto& [sPremenna, sHodnota] : {std::pair{"ULICA", firma.sUlica}, {"CISLO", firma.sCislo},
                                                 {"PSC", firma.sPsc}, {"OBEC", firma.sObec}})
        report.SetVariable(S(sPremenna), sHodnota.toUpper());
      for (const auto& [sPremenna, sHodnota] : {std::pair{"TELEFON", firma.sTelefon},
                                                 {"MOBIL", SYS_Global->GetUdajFirmy(S("MOBIL"))}, {"FAX", firma.sFax}}) {
        // Each number fills two variables, for example TELEFON1 and TELEFON2, with the two parts
        // of the split.
        const auto [s1, s2] = TREP_FdfPolia::Telefon(sHodnota);
        report.SetVariable(S(sPremenna) + u'1', s1);
        report.SetVariable(S(sPremenna) + u'2', s2);
      }
      SpolocnePremenne(report);
    });
  } catch (...) {
    SYS_Error->SetFail(FailText(S("Chyba pri vytváraní zostavy !"), ExceptionText(std::current_exception())));
  }
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDPrehladZrazForm);
