/*
 * Prepares one employee's form from a dialog whose data live in two places: the record tblParam
 * holds the texts and dates, the combo boxes hold the choices. Picking an employee runs
 * AfterCiselnik and NacitajPracovnika, which overwrite parts of both, and the user may then
 * correct them. Printing in FRun and writing the file in btnExportClick each post the record first
 * and then take the choices through Volby. FInit has to run before either, because it sets the
 * form version that selects the template and the picture.
 */
#include "reports/insurance/REP_MZDRegListFOForm.h"

#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/files/SYS_ZipArchiv.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/session/SYS_VykazAdresy.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using V = TREP_RegListFOVolby;

int Rok() { return SYS_Global->sRok.toInt(); }

// The employee, his main contract, wage data and wage account, and the firm of the
// working year, in one statement.
const char* const sPracovnik =
    "SELECT CASE WHEN rtrim(d.refer) IN ('001', '002') THEN 'P' ELSE 'D' END AS ppv, z.priezvisko, z.meno, z.titul, "
    "z.pohlavie, z.rodne_cislo, z.ulica, z.obec, z.cislo, rtrim(z.psc) AS psc, z.datum_nar, z.povodne, z.miesto_nar, "
    "CASE rtrim(rs.refer) WHEN '001' THEN '1' WHEN '002' THEN '2' WHEN '003' THEN '3' WHEN '004' THEN '4' "
    "WHEN '005' THEN '5' WHEN '006' THEN '5' WHEN '007' THEN '5' WHEN '008' THEN '1' WHEN '009' THEN '2' "
    "WHEN '010' THEN '3' WHEN '011' THEN '4' WHEN '012' THEN '5' WHEN '013' THEN '5' WHEN '014' THEN '5' "
    "ELSE '' END AS rod_stav, "
    "mu.narok_dochodok, mu.dochodok_datum, zp.zac_ppv, zp.ukon_ppv, zp.doba_do, "
    "CASE WHEN coalesce(z.telefon, '') <> '' THEN z.telefon ELSE z.mobil END AS telefon, z.email, "
    "rtrim(b.refer) AS banka_refer, b.nazov AS banka_nazov, up.cislo_uctu, f.firma_nazov, f.ico, k.icz, "
    "f.ulica AS firma_ulica, f.obec AS firma_obec, f.cislo AS firma_cislo, rtrim(f.psc) AS firma_psc, "
    "f.telefon AS firma_telefon, f.email AS firma_email, f.fax AS firma_fax "
    "FROM ksz.mzd_zakladne_udaje z "
    "LEFT JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.pracovnik = z.cislo_subjektu "
    "LEFT JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu AND zp.hlavna = 'A' "
    "LEFT JOIN ksz.mzd_mzdove_udaje_hlavicka mu ON mu.pracovnik = z.cislo_subjektu "
    "LEFT JOIN ksz.subjekty d ON d.cislo_subjektu = zp.druh_ppv "
    "LEFT JOIN ksz.mzd_ucty_hlavicka uh ON uh.pracovnik = z.cislo_subjektu "
    "LEFT JOIN ksz.mzd_ucty_polozka up ON up.cislo_subjektu = uh.cislo_subjektu AND up.kod = 'M1' "
    "LEFT JOIN ksz.subjekty b ON b.cislo_subjektu = up.kod_banky "
    "LEFT JOIN ksz.subjekty rs ON rs.cislo_subjektu = z.rod_stav "
    "LEFT JOIN ksz.firma f ON f.rok = :rok "
    "LEFT JOIN ksz.mzd_konfig_modul k ON k.rok = f.rok "
    "WHERE z.cislo_subjektu = :pracovnik "
    // Of several main contracts or wage accounts, the latest contract and the first account.
    "ORDER BY zp.zac_ppv DESC NULLS LAST, zp.cislo_objektu DESC, up.riadok, up.cislo_objektu LIMIT 1";

// The text columns the employee's data copy as they are, by the field's name.
const char* const aPolia[] = {"PRIEZVISKO",  "MENO",        "TITUL",       "RODNE_CISLO",   "ULICA",
                              "OBEC",        "CISLO",       "PSC",         "ROD_STAV",      "POVODNE",
                              "MIESTO_NAR",  "TELEFON",     "EMAIL",       "BANKA_REFER",   "BANKA_NAZOV",
                              "CISLO_UCTU",  "FIRMA_NAZOV", "ICO",         "ICZ",           "FIRMA_ULICA",
                              "FIRMA_OBEC",  "FIRMA_CISLO", "FIRMA_PSC",   "FIRMA_TELEFON", "FIRMA_EMAIL",
                              "FIRMA_FAX"};

// A combo box selects its first item when items are added to an empty list, so the index is set
// back to -1 afterwards. That leaves "nothing chosen" as a state of its own, which Volby passes on
// as -1.
QComboBox* Vyber(QWidget* p, const char* sMeno, const QStringList& aPolozky) {
  auto* c = new QComboBox(p);
  c->setObjectName(S(sMeno));
  c->addItems(aPolozky);
  c->setCurrentIndex(-1);
  return c;
}

} // namespace

// The fields of the record are declared before the layouts that refer to them by name. The combo
// boxes have no field behind them, so a new choice must also be added to Volby to reach the
// outputs.
TREP_MZDRegListFOForm::TREP_MZDRegListFOForm() {
  setObjectName(S("REP_MZDRegListFOForm"));
  setWindowTitle(S("Registračý list FO"));
  constexpr TFieldType T = TFieldType::String, D = TFieldType::Date;
  tblParam.AddField(S("PRACOVNIK"), TFieldType::Integer);
  tblParam.AddField(S("PRACOVNIK_REFER"), T, 30);
  tblParam.AddField(S("PRACOVNIK_NAZOV"), T, 40);
  for (const char* s : {"DATUMIP", "DATUMNP", "DATUM_VZNIKU", "DATUM_ZANIKU", "DATUM_ZMENY", "DATUM_VYPLNENIA",
                        "DATUM_NAR", "DATUM_PRERUS_VZNIK", "DATUM_PRERUS_ZANIK", "DATUM_MATER_VZNIK",
                        "DATUM_MATER_ZANIK", "DATUM_ROD_VZNIK", "DATUM_ROD_ZANIK"})
    tblParam.AddField(S(s), D);
  // The list that declares these fields also drives the copying in NacitajPracovnika. A name added
  // to it therefore needs a column of the same name in the employee's statement.
  for (const char* s : aPolia)
    tblParam.AddField(S(s), T, 100);
  tblParam.AddField(S("POHLAVIE"), T, 1);
  tblParam.AddField(S("STAT"), T, 10);

  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pPracovnik = new QWidget(PanelClient);
  TSYS_FormLayout(pPracovnik, tblParam).Row("Pracovník:", Lookup(S("PRACOVNIK_REFER")), Lookup(S("PRACOVNIK_NAZOV")));
  pKlient->addWidget(pPracovnik);

  auto* pVolby = new QGridLayout;
  // Each choice takes two columns of the grid, the label and its combo box: logical column 1
  // becomes grid columns 2 and 3. The combo box is returned so that it can be created, placed and
  // stored in one expression.
  const auto volba = [&](int nRiadok, int nStlpec, const char* sText, QComboBox* c) {
    auto* l = new QLabel(S(sText), PanelClient);
    l->setBuddy(c);
    pVolby->addWidget(l, nRiadok, nStlpec * 2);
    pVolby->addWidget(c, nRiadok, nStlpec * 2 + 1);
    return c;
  };
  cmbTyp = volba(0, 0, "Typ:", Vyber(PanelClient, "cmbTyp", V::Typy()));
  cmbPPV = volba(0, 1, "PPV:", Vyber(PanelClient, "cmbPPV", V::PPV()));
  cmbDochodok = volba(1, 0, "Dôchodok:", Vyber(PanelClient, "cmbDochodok", V::Dochodky()));
  cmbPomer = volba(1, 1, "Pracovný pomer:", Vyber(PanelClient, "cmbPomer", V::Pomery()));
  pKlient->addLayout(pVolby);

  auto* pDatumy = new QWidget(PanelClient);
  TSYS_FormLayout(pDatumy, tblParam)
      .Row("Dátum IP:", Date(S("DATUMIP")), "Dátum NP:", Date(S("DATUMNP")))
      .Row("Dátum vzniku PPV:", Date(S("DATUM_VZNIKU")), "Dátum zániku PPV:", Date(S("DATUM_ZANIKU")))
      .Row("Dátum vzniku zmeny:", Date(S("DATUM_ZMENY")), "Dátum vyplnenia:", Date(S("DATUM_VYPLNENIA")))
      .Row("Výkon práce v štáte", Edit(S("STAT")).Dlzka(10));
  pKlient->addWidget(pDatumy);

  auto* pPrerusenie = new QGridLayout;
  auto* lTyp = new QLabel(S("Typ prerušenia:"), PanelClient);
  cmbTypPrerusenia = Vyber(PanelClient, "cmbTypPrerusenia", V::TypyPrerusenia());
  lTyp->setBuddy(cmbTypPrerusenia);
  auto* lDovod = new QLabel(S("Dôvod:"), PanelClient);
  cmbDovodPrerusenia = Vyber(PanelClient, "cmbDovodPrerusenia", V::Dovody());
  lDovod->setBuddy(cmbDovodPrerusenia);
  pPrerusenie->addWidget(lTyp, 0, 0);
  pPrerusenie->addWidget(cmbTypPrerusenia, 0, 1);
  pPrerusenie->addWidget(lDovod, 1, 0);
  pPrerusenie->addWidget(cmbDovodPrerusenia, 1, 1);
  pKlient->addLayout(pPrerusenie);
  auto* pPrerusenieDatumy = new QWidget(PanelClient);
  TSYS_FormLayout(pPrerusenieDatumy, tblParam)
      .Row("Dátum vzniku prerušenia:", Date(S("DATUM_PRERUS_VZNIK")), "Dátum zániku prerušenia:",
           Date(S("DATUM_PRERUS_ZANIK")));
  pKlient->addWidget(pPrerusenieDatumy);

  auto* pZmena = new QHBoxLayout;
  auto* lZmena = new QLabel(S("Typ zmeny:"), PanelClient);
  cmbTypZmeny = Vyber(PanelClient, "cmbTypZmeny", V::TypyZmeny());
  lZmena->setBuddy(cmbTypZmeny);
  pZmena->addWidget(lZmena);
  pZmena->addWidget(cmbTypZmeny, 1);
  pKlient->addLayout(pZmena);
  auto* pZmenaDatumy = new QWidget(PanelClient);
  TSYS_FormLayout(pZmenaDatumy, tblParam)
      .Row("Dátum vzniku materskej d.", Date(S("DATUM_MATER_VZNIK")), "Dátum zániku materskej d.",
           Date(S("DATUM_MATER_ZANIK")))
      .Row("Dátum vzniku rodičovskej d.", Date(S("DATUM_ROD_VZNIK")), "Dátum zániku rodičovskej d.",
           Date(S("DATUM_ROD_ZANIK")));
  pKlient->addWidget(pZmenaDatumy);

  auto* pSpodok = new QHBoxLayout;
  auto* lVyplnil = new QLabel(S("Formulár vyplnil:"), PanelClient);
  edtVyplnil = new QLineEdit(PanelClient);
  edtVyplnil->setObjectName(S("edtVyplnil"));
  lVyplnil->setBuddy(edtVyplnil);
  btnExport = new QPushButton(S("Export ..."), PanelClient);
  btnExport->setObjectName(S("btnExport"));
  // An auto-default button of a dialog is pressed by Enter, which would write the file while the
  // user is still filling in fields.
  btnExport->setAutoDefault(false);
  Label2 = new QLabel(PanelClient);
  Label2->setObjectName(S("Label2"));
  Label2->setCursor(Qt::PointingHandCursor);
  Label2->setStyleSheet(S("color: blue; text-decoration: underline;"));
  pSpodok->addWidget(lVyplnil);
  pSpodok->addWidget(edtVyplnil, 1);
  pSpodok->addWidget(btnExport);
  pKlient->addLayout(pSpodok);
  pKlient->addWidget(Label2);
  pKlient->addStretch();

  connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
  // The signal comes from an anchor in the label's text, which FInit puts there.
  connect(Label2, &QLabel::linkActivated, this, [this] { Label2Click(); });
}

// The base class goes first, and its refusal stops the rest.
bool TREP_MZDRegListFOForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  // The version is fixed here for the working year: 2010 gives "0808" and 2011 gives "0111". FRun
  // and btnExportClick build file names from it.
  sTypVykazu = Rok() < 2011 ? S("0808") : S("0111");
  // The constants of V double as positions in the combo box, so their values and the order of
  // V::Typy() must agree.
  cmbTyp->setCurrentIndex(V::Prihlaska);
  // A value can be set while the record is being edited; the test avoids starting an edit that is
  // already running.
  if (!tblParam.Editing())
    tblParam.Edit();
  tblParam.FieldByName("DATUM_VYPLNENIA").SetAsDate(SYS_Global->GetCurDate());
  tblParam.FieldByName("STAT").SetAsString(S("SK"));
  // The form is signed by who prepares the reports, as the prints of the firm are.
  edtVyplnil->setText(SYS_Global->GetSpracovalMeno());
  const QString sPortal = GetAdresaVykazu(S("RLZEC_PORTAL"), S("EZU"));
  // The address is escaped for the markup of the label, while the tooltip keeps it raw for
  // Label2Click to open. Without an address the label is hidden.
  Label2->setText(S("<a href=\"%1\">%1</a>").arg(sPortal.toHtmlEscaped()));
  Label2->setToolTip(sPortal);
  Label2->setVisible(!sPortal.isEmpty());
  return true;
}

int TREP_MZDRegListFOForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  // The name is compared in lower case because the record declares the field in capitals. Other
  // fields get their number from the base class.
  if (sField.toLower() == QLatin1String("pracovnik"))
    return 268;
  return TREP_MZDVykazForm::FGetCisloVztahu(sField, bPolozka);
}

// The base class handles its own lookups first. Another field, or a number below 1, loads nothing
// and leaves the dialog as it is.
void TREP_MZDRegListFOForm::AfterCiselnik(const QString& sField, int nCS) {
  TREP_MZDVykazForm::AfterCiselnik(sField, nCS);
  if (sField.toLower() != QLatin1String("pracovnik") || nCS < 1)
    return;
  // A failed load is reported as an error message instead of leaving the method as an exception.
  // The query is opened before the first field is written, so a failing statement changes nothing
  // in the dialog.
  try {
    NacitajPracovnika(nCS);
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
}

// The statement gives at most one row, and without a row the dialog is left untouched. The year is
// bound for the firm's record and the payroll configuration; the contract is chosen regardless of
// it.
void TREP_MZDRegListFOForm::NacitajPracovnika(int nPracovnik) {
  auto q = CreateQuery();
  q->SQL = QStringList{S(sPracovnik)};
  q->SetParam(S("rok"), Rok());
  q->SetParam(S("pracovnik"), nPracovnik);
  q->Open();
  if (q->IsEmpty())
    return;
  // The two helpers return references, one into the query and one into the dialog's record, so the
  // query has to stay open until the last value is copied.
  const auto z = [&q](const char* s) -> const TSYS_Field& { return q->FieldByName(s); };
  if (!tblParam.Editing())
    tblParam.Edit();
  const auto pole = [this](const char* s) -> TSYS_Field& { return tblParam.FieldByName(s); };
  // An employee without an end date is offered a registration, one with an end date a
  // deregistration. The contract is joined from the left, so an employee without a main contract
  // also has no end date and gets a registration.
  const bool bPrihlaska = z("ukon_ppv").IsNull();
  cmbTyp->setCurrentIndex(bPrihlaska ? V::Prihlaska : V::Odhlaska);
  // The statement yields 'P' for the contract kinds 001 and 002 and 'D' for the others, a missing
  // contract included. Positions 0 and 1 are turned back into the same letters in FRun.
  cmbPPV->setCurrentIndex(z("ppv").AsString() == QLatin1String("P") ? 0 : 1);
  // The columns carry the fields' names in lower case. The lowered copy is a temporary that lives
  // until the end of the whole expression, so the pointer into it stays valid during the lookup.
  // Surrounding blanks are cut off.
  for (const char* s : aPolia)
    pole(s).SetAsString(z(QByteArray(s).toLower().constData()).AsString().trimmed());
  // The form's digit is "1" for 'M' and "2" for any other value.
  pole("POHLAVIE").SetAsString(z("pohlavie").AsString() == QLatin1String("M") ? S("1") : S("2"));
  pole("DATUM_NAR").SetAsDate(z("datum_nar").AsDate());
  cmbDochodok->setCurrentIndex(z("narok_dochodok").AsString() == QLatin1String("A") ? 0 : -1);
  // One stored date fills both date fields, which the user can then change separately.
  if (!z("dochodok_datum").IsNull()) {
    pole("DATUMIP").SetAsDate(z("dochodok_datum").AsDate());
    pole("DATUMNP").SetAsDate(z("dochodok_datum").AsDate());
  }
  // A deregistration takes the end date and the kind of contract, position 0 when doba_do is empty
  // and 1 when it is set. A registration takes the start date instead.
  if (!bPrihlaska) {
    pole("DATUM_ZANIKU").SetAsDate(z("ukon_ppv").AsDate());
    cmbPomer->setCurrentIndex(z("doba_do").IsNull() ? 0 : 1);
  } else
    pole("DATUM_VZNIKU").SetAsDate(z("zac_ppv").AsDate());
}

bool TREP_MZDRegListFOForm::FBeforeOK() {
  if (!TREP_MZDVykazForm::FBeforeOK())
    return false;
  // This guards the print. The export button calls btnExportClick directly and never passes here,
  // so that method repeats the test.
  if (tblParam.FieldByName("PRACOVNIK").AsInteger() < 1) {
    SYS_Error->SetFail(S("Pred spustením zostavy treba vybrať pracovníka !"));
    return false;
  }
  return true;
}

// The copy fixes the choices for one output, and the codes printed or exported are derived from
// it. A list without a choice gives -1.
TREP_RegListFOVolby TREP_MZDRegListFOForm::Volby() const {
  TREP_RegListFOVolby v;
  v.nTyp = cmbTyp->currentIndex();
  v.nPPV = cmbPPV->currentIndex();
  v.nDochodok = cmbDochodok->currentIndex();
  v.nPomer = cmbPomer->currentIndex();
  v.nTypPrerusenia = cmbTypPrerusenia->currentIndex();
  v.nDovod = cmbDovodPrerusenia->currentIndex();
  v.nTypZmeny = cmbTypZmeny->currentIndex();
  v.sVyplnil = edtVyplnil->text();
  return v;
}

bool TREP_MZDRegListFOForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  const TSYS_WaitCursor kurzor;
  return PrintReport([this] {
    // The year is tested before anything is posted or loaded: 2012 is still printed, 2013 ends
    // here with the message.
    if (Rok() > 2012)
      throw EKolmar(S("Tlač RLFO od roku 2013 nie je podporovaný, na vytvorenie elektronického formátu prosím "
                      "používajte zostavu \"Hromadný registračný list FO\" !"));
    // The report reads tblParam itself, so what is being edited has to be posted before the record
    // is handed over.
    if (tblParam.Editing())
      tblParam.Post();
    const TREP_RegListFOVolby v = Volby();
    // For the working year 2012 this loads "mzd_reglistfo_0111" and puts "images/rlfo_0111.jpg"
    // behind the first page. The picture can be set only after loading, when the pages exist, and
    // front() needs at least one.
    SYS_ReportForm->LoadReport(S("mzd_reglistfo_") + sTypVykazu);
    TSYS_Report& report = SYS_ReportForm->frxReport;
    if (report.Pages().empty())
      throw EKolmar(S("Šablóna výkazu nemá žiadnu stranu !"));
    report.Pages().front()->Background = SYS_Global->sExePath + S("images/rlfo_") + sTypVykazu + S(".jpg");
    report.SetVariable(S("TYP"), v.KodTypu());
    // Without a choice the index is -1 and the letter is "N".
    report.SetVariable(S("PRAC"), v.nPPV == 0 ? S("P") : v.nPPV == 1 ? S("D") : S("N"));
    report.SetVariable(S("STAV"), v.Dochodok());
    report.SetVariable(S("POMER"), v.Pomer());
    report.SetVariable(S("TYP_PRERUSENIA"), QString::number(v.CisloPrerusenia()));
    report.SetVariable(S("DOVOD_PRERUSENIA"), v.Dovod());
    report.SetVariable(S("TYP_ZMENY"), QString::number(v.CisloZmeny()));
    report.SetVariable(S("VYPLNIL"), v.sVyplnil);
    report.SetDataSet(S("RegList"), &tblParam);
  });
}

// Called straight from the button's click. Exceptions must not pass through Qt's event handling,
// so each failure inside ends as an error message.
void TREP_MZDRegListFOForm::btnExportClick() {
  const TSYS_WaitCursor kurzor;
  try {
    if (tblParam.Editing())
      tblParam.Post();
    // The file is named after the employee and holds his data: without him there is none.
    if (tblParam.FieldByName("PRACOVNIK").AsInteger() < 1)
      throw EKolmar(S("Pred spustením zostavy treba vybrať pracovníka !"));
    const TREP_RegListFOVolby v = Volby();
    // The name joins the database, the kind of form, the employee's number and the time to the
    // minute, so a changed kind gives another name for the same employee.
    const QString sMeno = GetNazovDatabazy() + S("_RLFO_") + v.KodTypu() + u'_' +
                          tblParam.FieldByName("PRACOVNIK_REFER").AsString().trimmed() + u'_' +
                          QDateTime::currentDateTime().toString(S("dd-MM-yyyy-HH-mm")) + S(".xml");
    // The employee's number is data that becomes part of a file name, so the whole name is tested
    // before it is joined to the directory. Characters below 0x20, such as a tab (0x09), are
    // refused as well.
    if (!TSYS_ZipArchiv::ObycajneMeno(sMeno) ||
        std::any_of(sMeno.begin(), sMeno.end(), [](QChar c) { return c.unicode() < 0x20; }))
      throw EKolmar(S("Súbor \"%1\" sa nedá pomenovať po čísle pracovníka, export nie je možný !").arg(sMeno));
    // The template for the kind and version is read, filled by the steps made from the record, and
    // turned into bytes. All of it happens before the file is opened for writing, so a template
    // that cannot be read or filled leaves no file.
    const QByteArray aObsah = TREP_MZDSocPoistSablona::Subor(TREP_MZDSocPoistSablona::Vypln(
        TREP_MZDSocPoistSablona::Citaj(SYS_Global->sExePath + S("images/") + v.Sablona(sTypVykazu)),
        v.Kroky(tblParam)));
    QString sSubor = QDir(SYS_Global->sExePath + S("XML")).filePath(sMeno);
    WriteRawFile(sSubor, aObsah);
    // The message follows the write, so an exception thrown while writing reports the failure
    // instead of naming a file to send.
    SYS_Error->SetWarning(S("Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: \r\r") + sSubor);
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
}

// The address comes from the tooltip because the label's text holds markup with the escaped form.
void TREP_MZDRegListFOForm::Label2Click() { SYS_DocumentOpener()(QUrl(Label2->toolTip())); }

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDRegListFOForm);
