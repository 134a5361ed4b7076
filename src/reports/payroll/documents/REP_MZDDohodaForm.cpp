/*
 * Builds, fills and prints the dialogs of three work agreements that differ in one bit of their
 * kind and a handful of texts. One table of fields drives both ends: the constructor turns its
 * rows into parameter fields and controls, and FRun walks the same rows to pass the values to the
 * report variables. In between, FInit sets the dates, the pay type and the employee's line and
 * leaves tblParam in edit state, which FRun posts before it reads. The check boxes and radio
 * buttons are no parameter fields here, so FRun finds them again by object name.
 */
#include "reports/payroll/documents/REP_MZDDohodaForm.h"

#include "reports/payroll/documents/REP_MZDDokumentZamestnanca.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

// The labels carry Slovak accents in UTF-8, which QLatin1String would garble; that one is used
// here for plain ASCII names.
QString S(const char* s) { return QString::fromUtf8(s); }

using TDruh = TREP_MZDDohodaRamec::TDruh;
// The kinds are combined and tested as bit masks, so each must keep a bit of its own.
constexpr int nVsetky = TDruh::Cinnost | TDruh::Vykon | TDruh::Brigada;
constexpr int nCinnostVykon = TDruh::Cinnost | TDruh::Vykon;

// Decides three things at once: the type of the parameter field, the kind of control and the form
// in which FRun hands the value to the report.
enum class TTyp { Text, Suma, Datum };

// The typed fields of the agreements in their order on the dialog: the control, its
// label (empty: a further line of the field above; null: the agreement's label of
// the work), the report variable it fills (null: none of its own), the agreements
// that have it and whether it is hidden (kept only through the saved parameters).
struct TPole {
  const char* sMeno;
  const char* sPopis;
  const char* sPremenna;
  int nDohody;
  TTyp nTyp = TTyp::Text;
  bool bSkryty = false;
};
// A name may stand twice only with masks that share no kind, as edtOdmena does: an amount for
// Cinnost, free text for Vykon. Overlapping masks would add the same field twice to one dialog.
const TPole aPolia[] = {
    {"edtPraca1", nullptr, "PRACA1", nVsetky},
    {"edtPraca2", "", "PRACA2", nVsetky},
    {"edtPraca3", "", "PRACA3", TDruh::Vykon},
    {"edtRozsah", "Dohodnutý rozsah:", "ROZSAH", nVsetky},
    {"edtDobaUrcita", "", "DOBA_URCITA_TEXT", TDruh::Cinnost | TDruh::Brigada},
    {"edtDobaNeurcita", "", "DOBA_NEURCITA_TEXT", TDruh::Brigada, TTyp::Text, true},
    {"edtVykonanaDo", "Bude vykonaná do:", "VYKONANA_DO", TDruh::Vykon},
    {"edtOdmena", "Dohodnutá odmena:", "ODMENA", TDruh::Cinnost, TTyp::Suma},
    {"edtOdmena", "Dohodnutá odmena:", "ODMENA", TDruh::Vykon},
    {"edtOdmena1", "Dohodnutá odmena:", "ODMENA1", TDruh::Brigada},
    {"edtOdmena2", "", "ODMENA2", TDruh::Brigada},
    {"edtSplatnost1", "Splatnosť odmeny:", "SPLATNOST1", nCinnostVykon},
    {"edtSplatnost2", "", "SPLATNOST2", nCinnostVykon},
    {"edtPodmienka1", "Ďalšie podmienky:", "PODMIENKA1", nCinnostVykon},
    {"edtPodmienka2", "", "PODMIENKA2", nCinnostVykon},
    {"edtPodmienka3", "", "PODMIENKA3", nCinnostVykon},
    {"edtOdmenaSplatna", "Odmena je splatná:", "ODMENA_SPLATNA", TDruh::Brigada},
    {"edtSposobSkoncenia", "Spôsob skon. dohody:", "SPOSOB_SKONCENIA", TDruh::Brigada},
    {"edtOdMes", "Vznik od (mesiac a rok):", nullptr, nCinnostVykon, TTyp::Text, true},
    {"edtOdRok", "", nullptr, nCinnostVykon, TTyp::Text, true},
    {"edtMesto", "V:", "MIESTO", nVsetky},
    {"edtDna", "dňa:", "DNA", nVsetky, TTyp::Datum},
    {"edtDnaOzn", "dňa:", "DNA_OZN", nCinnostVykon, TTyp::Datum, true},
};

// The pay of the work-activity agreement is by month or by hour.
const TSYS_ComboColumn& TypyOdmeny() {
  // The key is what the parameter field holds, and that field is one character long, so a new key
  // must be a single letter. The text goes to the report.
  static const TSYS_ComboColumn k{{{QStringLiteral("M"), QStringLiteral("brutto/mesiac")},
                                   {QStringLiteral("H"), QStringLiteral("brutto/hodina")}}};
  return k;
}

} // namespace

TREP_MZDDohodaRamec::TREP_MZDDohodaRamec(const TDohoda& d) : d(d) {
  setObjectName(QLatin1String(d.sFormular));
  setWindowTitle(S(d.sNazov));
  auto* pKlient = new QVBoxLayout(PanelClient);
  lblZamestnanec = TREP_MZDDokumentZamestnanca::ZamestnanecRow(PanelClient, pKlient);
  // The fields stand in rows in their order; the end of a fixed term stands beside
  // its radio button, so the rows go on below that line.
  auto* pPolia = new QWidget(PanelClient);
  pKlient->addWidget(pPolia);
  // Held by pointer because the layout is replaced halfway through the loop, once the row of the
  // fixed term has been placed.
  auto layout = std::make_unique<TSYS_FormLayout>(pPolia, tblParam);
  for (const TPole& p : aPolia) {
    // The same test stands in FRun; the two must agree, or FRun would ask for a field that was
    // never added.
    if (!(p.nDohody & d.nDruh))
      continue;
    const QString sMeno = QLatin1String(p.sMeno);
    tblParam.AddField(sMeno, p.nTyp == TTyp::Suma    ? TFieldType::Currency
                             : p.nTyp == TTyp::Datum ? TFieldType::DateTime
                                                     : TFieldType::String,
                      p.nTyp == TTyp::Text ? 250 : 0);
    TItem item = MakeItem(p.nTyp == TTyp::Suma ? TKind::Calc : p.nTyp == TTyp::Datum ? TKind::Date : TKind::Edit, sMeno);
    if (p.bSkryty)
      item.Skryty();
    // Cinnost and Brigada come through here, Vykon has no term row. The fields so far stay in the
    // first widget, the term goes below it, and a fresh widget takes the rest, which keeps the
    // table's order on screen.
    if (sMeno == QLatin1String("edtDobaUrcita")) {
      DobaRow(pKlient, item);
      pPolia = new QWidget(PanelClient);
      pKlient->addWidget(pPolia);
      layout = std::make_unique<TSYS_FormLayout>(pPolia, tblParam);
      continue;
    }
    // Only a null label takes the agreement's own text; an empty one stays empty and marks a
    // further line.
    const QByteArray sPopis = p.sPopis ? QByteArray(p.sPopis) : QByteArray(d.sPraca);
    if (p.nTyp == TTyp::Suma) {
      // Only Cinnost has an amount, so only its dialog gets this field and combo; FInit and FRun
      // therefore test for them first.
      tblParam.AddField(S("cmbTypOdmeny"), TFieldType::String, 1);
      layout->Row(sPopis.constData(), item, Combo(S("cmbTypOdmeny"), TypyOdmeny()).Do(cmbTypOdmeny));
    } else {
      layout->Row(sPopis.constData(), item);
    }
  }
  // The name alone is not enough: for Vykon edtOdmena is a text field, and a number format has no
  // meaning there.
  if (tblParam.FindField(S("edtOdmena")) && tblParam.FieldByName(S("edtOdmena")).DataType() == TFieldType::Currency)
    tblParam.FieldByName(S("edtOdmena")).DisplayFormat = S(",0.00");
  auto* pRc = new QCheckBox(S("tlačiť rodné číslo"), PanelClient);
  pRc->setObjectName(S("chkTlacitRC"));
  pKlient->addWidget(pRc);
  auto* pOznamenie =
      new QCheckBox(S("tlačiť aj oznámenie a čestné vyhlásenie pre uplatnenie výnimky na DP"), PanelClient);
  pOznamenie->setObjectName(S("chkTlacitOznamenie"));
  // Hidden and unchecked from the start, yet it has to exist under this name, because FRun reads
  // its state on every print.
  pOznamenie->setVisible(false);
  pKlient->addWidget(pOznamenie);
  pKlient->addStretch();
}

// Expects the parameter field of the term to be in tblParam already. Both radio buttons have
// PanelClient as parent, so Qt makes them exclude each other; with the second one hidden, the
// fixed term stays chosen on screen.
void TREP_MZDDohodaRamec::DobaRow(QVBoxLayout* pKlient, const SYS_Layout::TItem& doba) {
  auto* pDoba = new QHBoxLayout;
  pDoba->addWidget(new QLabel(S("Dohoda sa uzatvára na"), PanelClient));
  auto* pUrcita = new QRadioButton(S("dobu určitú do"), PanelClient);
  pUrcita->setObjectName(S("rbtDobaUrcita"));
  pUrcita->setChecked(true);
  pDoba->addWidget(pUrcita);
  auto* pText = new QWidget(PanelClient);
  TSYS_FormLayout(pText, tblParam).Row(doba);
  pDoba->addWidget(pText, 1);
  auto* pNeurcita = new QRadioButton(S("dobu neurčitú"), PanelClient);
  pNeurcita->setObjectName(S("rbtDobaNeurcita"));
  pNeurcita->setVisible(false);
  pDoba->addWidget(pNeurcita);
  pKlient->addLayout(pDoba);
}

// The base class goes first, since the dates below are judged by what it leaves in the fields; if
// it fails, nothing is changed here.
bool TREP_MZDDohodaRamec::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  if (!tblParam.Editing())
    tblParam.Edit();
  // A saved signing date stays on the agreements of work activity and performance;
  // the students' agreement is signed today.
  for (const char* s : {"edtDna", "edtDnaOzn"})
    if (TSYS_Field* pField = tblParam.FindField(QLatin1String(s)))
      if (d.nDruh == TDruh::Brigada || !pField->AsDate().isValid())
        pField->SetAsDate(TSYS_Hodiny::Dnes());
  // The pay type is not among the saved values: by month on every opening.
  if (TSYS_Field* pTyp = tblParam.FindField(S("cmbTypOdmeny")))
    pTyp->SetAsString(S("M"));
  TREP_MZDDokumentZamestnanca::Zamestnanec(lblZamestnanec, nSubjektAkt);
  return true;
}

bool TREP_MZDDohodaRamec::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  return NavrhniOkraje(npHore, npVlavo, nbFixOkraj, 5);
}

bool TREP_MZDDohodaRamec::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // Closes the edit state opened by FInit, so that the report reads the posted values.
  if (tblParam.Editing())
    tblParam.Post();
  const TSYS_WaitCursor kurzor;
  PrintReport([this] {
    const auto udaj = [](const char* s) { return SYS_Global->GetUdajFirmy(S(s)); };
    const QString sTypOrg = udaj("TYP_ORGANIZACIE");
    // The template has to be loaded before its pages are looked up and its variables set.
    SYS_ReportForm->LoadReport(QLatin1String(d.sSablona));
    TSYS_Report& report = SYS_ReportForm->frxReport;
    // Both pictures are set every time; the notice for the exemption prints only when
    // its box is on (a page of our templates has no condition of its own).
    const bool bVynimka = qobject_cast<QCheckBox*>(Editor("chkTlacitOznamenie"))->isChecked();
    const char* aObrazky[] = {d.sObrazok1, d.sObrazok2};
    for (int i = 0; i < 2; ++i) {
      TSYS_ReportPage* pPage = report.FindPage(S("Page%1").arg(i + 1));
      // Both pages are required even when the second will not print: i = 0 looks for Page1, i = 1
      // for Page2, and a template lacking either stops the run with an error.
      if (!pPage)
        throw EKolmar(S("Šablóna dohody nemá stranu Page%1 !").arg(i + 1));
      pPage->Background = SYS_Global->sExePath + S("images/") + QLatin1String(aObrazky[i]);
      pPage->Visible = i == 0 || bVynimka;
    }
    // The report gets a bare pointer, so the member keeps the rows alive until PrintReport has
    // returned; only then are they released.
    QData = TREP_MZDDokumentZamestnanca::Zamestnanec(nSubjektAkt);
    report.SetDataSet(S("frxDBData"), QData.get());

    const TREP_MZDDokumentZamestnanca::TFirma f = TREP_MZDDokumentZamestnanca::Firma();
    // FIRMA differs by template: the students' agreement expects the bare name there, the other
    // two the whole line from Riadok(), with the name in FIRMA_NAZOV.
    if (d.nDruh == TDruh::Brigada) {
      report.SetVariable(S("FIRMA"), f.sNazov);
      report.SetVariable(S("ICO"), f.sIco);
      report.SetVariable(S("ZR_NAZOV"), udaj("ZR_NAZOV"));
      report.SetVariable(S("ZR_CISLO"), udaj("ZR_CISLO"));
    } else {
      report.SetVariable(S("FIRMA_NAZOV"), f.sNazov);
      report.SetVariable(S("FIRMA"), f.Riadok());
    }
    report.SetVariable(S("SIDLO"), f.Sidlo());
    report.SetVariable(S("TYP_ORG"), sTypOrg);

    // Hidden fields are passed too, such as DNA_OZN. Rows without a variable are skipped; the
    // month and year among them are joined further down.
    for (const TPole& p : aPolia) {
      if (!(p.nDohody & d.nDruh) || !p.sPremenna)
        continue;
      const TSYS_Field& field = tblParam.FieldByName(QLatin1String(p.sMeno));
      switch (p.nTyp) {
      case TTyp::Text: report.SetVariable(QLatin1String(p.sPremenna), field.AsString()); break;
      // The amount goes over as a Currency value, not as text.
      case TTyp::Suma: report.SetVariable(QLatin1String(p.sPremenna), QVariant::fromValue(field.AsCurrency())); break;
      case TTyp::Datum: report.SetVariable(QLatin1String(p.sPremenna), TREP_MZDDokumentZamestnanca::Datum(field.AsDate())); break;
      }
    }
    // Sends the wording, not the key: M becomes "brutto/mesiac".
    if (cmbTypOdmeny)
      report.SetVariable(S("TYP_ODMENY"), TypyOdmeny().Text(tblParam.FieldByName(S("cmbTypOdmeny")).AsString()));
    // Vykon has no such button, so the lookup gives null and DOBA_URCITA is left unset.
    if (auto* pUrcita = qobject_cast<QRadioButton*>(Editor("rbtDobaUrcita")))
      report.SetVariable(S("DOBA_URCITA"), pUrcita->isChecked() ? 1 : 0);
    // Brigada lacks both fields. With 3 and 2024 the result is "3  2024"; trimming leaves just
    // "2024" when the month is empty, and an empty text when both are.
    if (d.nDruh != TDruh::Brigada)
      report.SetVariable(S("DOHODA_OD"), (tblParam.FieldByName(S("edtOdMes")).AsString() + S("  ") +
                                          tblParam.FieldByName(S("edtOdRok")).AsString())
                                             .trimmed());
    report.SetVariable(S("TLACIT_RC"), qobject_cast<QCheckBox*>(Editor("chkTlacitRC"))->isChecked() ? 1 : 0);
    report.SetVariable(S("TLACIT_VYNIMKA_DP"), bVynimka ? 1 : 0);
  });
  QData.reset();
  return true;
}

// The values go by position: kind, window title, object name, label of the work, template, picture
// of Page1, picture of Page2.
TREP_MZDDohodaForm::TREP_MZDDohodaForm()
    : TREP_MZDDohodaRamec({TDruh::Cinnost, "Dohoda o pracovnej činnosti", "REP_MZDDohodaForm", "Dohodnutá práca:",
                           "mzd_dohoda", "mz_dohoda.jpg", "mz_oznamenie_vynimka_doch.jpg"}) {}

TREP_MZDDohodaVPForm::TREP_MZDDohodaVPForm()
    : TREP_MZDDohodaRamec({TDruh::Vykon, "Dohoda o vykonaní práce", "REP_MZDDohodaVPForm", "Dohodnutá úloha:",
                           "mzd_dohoda_vp", "mz_dohoda_vp.jpg", "mz_oznamenie_vynimka_doch.jpg"}) {}

// The second picture differs from the one the other two agreements share.
TREP_MZDDohodaBPForm::TREP_MZDDohodaBPForm()
    : TREP_MZDDohodaRamec({TDruh::Brigada, "Dohoda o brigádnickej práci študentov", "REP_MZDDohodaBPForm",
                           "Dohodnutá práca:", "mzd_dohoda_bp", "mz_dohoda_bp.jpg", "mz_oznamenie_vynimka_dp.jpg"}) {}

// All three are registered under the base TREP_ParamForm, not under their common frame class.
KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDDohodaForm);
KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDDohodaVPForm);
KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDDohodaBPForm);
