#include "reports/tax/REP_MZDHlasenieDanForm.h"

#include "reports/tax/MZD_HlasenieVstForm19.h"
#include "reports/tax/MZD_HlasenieVstForm23.h"
#include "reports/tax/REP_DanovyDialog.h"
#include "reports/tax/REP_MZDHlasenieDanCasti.h"
#include "reports/tax/REP_MZDHlasenieDanUdaje.h"
#include "reports/tax/REP_MZDHlasenieDanXml.h"
#include "reports/tax/REP_MZDPrehladMesVypocet.h"
#include "system/core/SYS_EDane.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_Hodiny.h"
#include "system/core/SYS_WaitCursor.h"
#include "system/data/SYS_DataSet.h"
#include "system/data/SYS_Field.h"
#include "system/data/SYS_MzdyRoutines.h"
#include "system/data/SYS_Query.h"
#include "system/data/SYS_SessionRoutines.h"
#include "system/ui/dialogs/SYS_Teplomer.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/core/SYS_DateRoutines.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <iterator>
#include <limits>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

int Rok() { return SYS_Global->sRok.toInt(); }

// The monthly lines of the statement's rows: the monthly statement's lines 0 to 8
// and A to F (its 9 to 14, here 14 to 19), the advances paid (row 9) equal to row 8.
void PripocitajMesiac(std::array<Currency, 100>& aRok, const TREP_MZDPrehladMesVypocet::TRiadky& r) {
  for (int n = 0; n <= 8; ++n)
    aRok[n] += r[n];
  aRok[9] += r[8];
  for (int n = 9; n <= 14; ++n)
    aRok[n + 5] += r[n];
}

} // namespace

TREP_MZDHlasenieDanForm::TREP_MZDHlasenieDanForm() {
  setObjectName(S("REP_MZDHlasenieDanForm"));
  setWindowTitle(S("Hlásenie o vyúčtovaní dane"));
  PanelClient->setMinimumSize(743, 299);
  auto* pRiadky = new QHBoxLayout(PanelClient);
  auto* g = new QGridLayout;
  pRiadky->addLayout(g, 1);
  TREP_DanovyDialog::TRiadky riadky{PanelClient, g};
  edtHR_Urad = CreateTextEdit(PanelClient, "edtHR_Urad");
  riadky.Riadok("Daňový úrad", edtHR_Urad);
  cmbHR_Druh = new QComboBox(PanelClient);
  cmbHR_Druh->setObjectName(S("cmbHR_Druh"));
  cmbHR_Druh->addItems({S("hlásenie"), S("opravné hlásenie"), S("dodatočné hlásenie")});
  riadky.Riadok("Druh hlásenia", cmbHR_Druh);
  edtHR_Dodatocne = TREP_DanovyDialog::PrazdnyDatum(PanelClient, "edtHR_Dodatocne");
  riadky.Riadok("Dátum dod.", edtHR_Dodatocne);
  edtHR_Zuctovania = TREP_DanovyDialog::PrazdnyDatum(PanelClient, "edtHR_Zuctovania");
  riadky.Riadok("Dátum zúčt.", edtHR_Zuctovania);
  edtHR_Vypracoval = CreateTextEdit(PanelClient, "edtHR_Vypracoval");
  riadky.Riadok("Vypracoval", edtHR_Vypracoval);
  edtHR_Vypracovania = TREP_DanovyDialog::PrazdnyDatum(PanelClient, "edtHR_Vypracovania");
  riadky.Riadok("Dátum vypr.", edtHR_Vypracovania);
  riadky.Zamestnavatel("edtHR_", edtHR_Priezvisko, edtHR_Meno, edtHR_Titul, edtHR_Obchodne, edtHR_Forma);
  g->setRowStretch(riadky.r, 1);

  btnExport = TREP_DanovyDialog::ExportBox(*this, pRiadky, [this] { btnExportClick(); });
  cmbHR_Druh->setFocus();
  DefinujCast3();
}

bool TREP_MZDHlasenieDanForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka) || !KontrolaTypuOrganizacie())
    return false;
  cmbHR_Druh->setCurrentIndex(0);
  const QDate dDnes = TSYS_Hodiny::Dnes();
  const QDate dKoniecMarca(dDnes.year(), 3, 31);
  edtHR_Zuctovania->setDate(dDnes > dKoniecMarca ? dKoniecMarca : dDnes);
  // Who prepared it: the user logged in, as the prints' SPRACOVAL says.
  edtHR_Vypracoval->setText(SYS_Global->sUserLogin);
  edtHR_Vypracovania->setDate(dDnes);
  edtHR_Urad->setText(SYS_Global->GetUdajFirmy(S("danovy_urad")));
  TREP_DanovyDialog::NaplnZamestnavatela(edtHR_Priezvisko, edtHR_Meno, edtHR_Titul, edtHR_Obchodne, edtHR_Forma);
  return true;
}

bool TREP_MZDHlasenieDanForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  if (!TREP_ParamForm::FMargins(npHore, npVlavo, nbFixOkraj))
    return false;
  npHore = Currency(1);
  npVlavo = Currency(1);
  return true;
}

bool TREP_MZDHlasenieDanForm::FRun() {
  const bool bVysledok = TREP_ParamForm::FRun();
  if (Rok() >= 2012)
    SYS_Error->SetFail(S("Tlač výkazu od roku 2012 nie je podporovaná, na vytvorenie elektronického formátu a na "
                         "následnú tlač výkazu prosím používajte program eDane (tlačítko \"Export...\") !"));
  else
    SYS_Error->SetFail(S("Tlač hlásenia za rok %1 nie je k dispozícii !").arg(Rok()));
  return bVysledok;
}

const TREP_MZDHlasenieDanForm::TVerzia& TREP_MZDHlasenieDanForm::Verzia(int nRok) {
  // The writers of the years up to 2020 are not built yet.
  static const TVerzia aVerzie[] = {
      {2011, false, "Hlasenie-10", nullptr},
      {2012, true, "Hlasenie-12", nullptr},
      {2013, true, "HLASENIEv13", nullptr},
      {2016, false, "HLASENIEv14", nullptr},
      {2017, true, "HLASENIEv14", nullptr},
      {2018, true, "HLASENIEv18", nullptr},
      {2020, false, "HLASENIEv19", nullptr},
      {2021, false, "HLASENIEv21", &TREP_MZDHlasenieDanForm::ExportHlasenie2021},
      {2022, false, "HLASENIEv22", &TREP_MZDHlasenieDanForm::ExportHlasenie2022},
      {std::numeric_limits<int>::max(), false, "HLASENIEv23", &TREP_MZDHlasenieDanForm::ExportHlasenie2023},
  };
  for (const TVerzia& v : aVerzie)
    if (v.bPresne ? nRok == v.nRok : nRok <= v.nRok)
      return v;
  return aVerzie[std::size(aVerzie) - 1];
}

void TREP_MZDHlasenieDanForm::btnExportClick() {
  const TVerzia& v = Verzia(Rok());
  if (v.fZapis)
    (this->*v.fZapis)();
  else
    SYS_Error->SetFail(S("Export hlásenia za rok %1 nie je k dispozícii !").arg(Rok()));
}

void TREP_MZDHlasenieDanForm::ChybaPrilohy() {
  SYS_Error->SetFail(S("Chyba pri generovaní prílohy, chybové hlásenie: \r\r") +
                     ExceptionText(std::current_exception()));
}

void TREP_MZDHlasenieDanForm::FillCast4() {
  tblCast4.clear();
  try {
    tblCast4 = TREP_MZDHlasenieDanCasti::Cast4(Rok());
  } catch (...) {
    ChybaPrilohy();
  }
}

void TREP_MZDHlasenieDanForm::FillCast5() {
  tblCast5.clear();
  try {
    tblCast5 = TREP_MZDHlasenieDanCasti::Cast5(Rok());
  } catch (...) {
    ChybaPrilohy();
  }
}

void TREP_MZDHlasenieDanForm::AddZoznamDeti(int nPracovnik, QStringList& aRiadky) {
  if (nPracovnik == 0)
    return;
  try {
    // Read once an export; a failed read is reported once and lists nobody's children.
    if (!bDeti) {
      bDeti = true;
      aDeti = TREP_MZDHlasenieDanCasti::ZoznamyDeti(Rok());
    }
    aRiadky << aDeti.value(nPracovnik);
  } catch (...) {
    SYS_Error->SetFail(S("Chyba pri generovaní zoznamu detí, chybové hlásenie: \r\r") +
                       ExceptionText(std::current_exception()));
  }
}

TREP_MZDHlasenieDanUdaje TREP_MZDHlasenieDanForm::Hlavicka(bool bUcet) const {
  TREP_MZDHlasenieDanUdaje u;
  const TREP_DanovyDialog::TFirma firma = TREP_DanovyDialog::Firma(Rok());
  u.sDic = firma.sDic;
  u.sUlica = firma.sUlica;
  u.sCislo = firma.sCislo;
  u.sPsc = firma.sPsc;
  u.sObec = firma.sObec;
  u.sTelefon = firma.sTelefon;
  u.sEmail = firma.sEmail;
  u.nRok = Rok();
  u.nDruh = cmbHR_Druh->currentIndex();
  u.dDodatocne = TREP_DanovyDialog::Datum(edtHR_Dodatocne);
  u.dZuctovania = TREP_DanovyDialog::Datum(edtHR_Zuctovania);
  u.dVypracovania = TREP_DanovyDialog::Datum(edtHR_Vypracovania);
  u.sPriezvisko = edtHR_Priezvisko->text();
  u.sMeno = edtHR_Meno->text();
  u.sTitul = edtHR_Titul->text();
  u.sObchodne = edtHR_Obchodne->text();
  u.sForma = edtHR_Forma->text();
  u.sVypracoval = edtHR_Vypracoval->text();
  if (!bUcet)
    return u;
  auto qUcet = CreateQuery();
  qUcet->SQL = QStringList{S("SELECT iban FROM ksz.mzd_konfig_prikaz WHERE rok = :rok")};
  qUcet->SetParam(S("rok"), Rok());
  qUcet->Open();
  u.sIban = qUcet->IsEmpty() ? QString() : qUcet->FieldByName("iban").AsString();
  return u;
}

void TREP_MZDHlasenieDanForm::ExportHlasenie2023() {
  TMZD_HlasenieVstForm23 f;
  Export(TREP_MZDHlasenieDanXml::v23, f);
}

void TREP_MZDHlasenieDanForm::ExportHlasenie2022() {
  TMZD_HlasenieVstForm19 f;
  Export(TREP_MZDHlasenieDanXml::v22, f);
}

void TREP_MZDHlasenieDanForm::ExportHlasenie2021() {
  TMZD_HlasenieVstForm19 f;
  Export(TREP_MZDHlasenieDanXml::v21, f);
}

void TREP_MZDHlasenieDanForm::Export(const TREP_MZDHlasenieDanXml::TVerzia& v, TMZD_HlasenieVstZaklad& f) {
  try {
    TREP_MZDHlasenieDanUdaje u;
    {
      const TSYS_WaitCursor kurzor;
      if (GetMzdyVarS(S("DENVYP")).trimmed().isEmpty())
        throw EKolmar(S("Nie je vyplnený deň výplaty v konfigurácií miezd !"));
      u = Hlavicka(v.bPreplatok);
      for (const TREP_MZDPrehladMesVypocet::TSumy& s : TREP_MZDPrehladMesVypocet::Sumy(u.nRok, 1, 12))
        PripocitajMesiac(u.aRiadky, TREP_MZDPrehladMesVypocet::Riadky(s));
      const Currency d = u.aRiadky[8] - u.aRiadky[9];
      u.aRiadky[10] = d < Currency() ? -d : Currency();
      u.aRiadky[11] = d > Currency() ? d : Currency();
      for (int n : f.Riadky())
        f.NastavSumu(n, u.aRiadky[n]);
      FillCast4();
      FillCast5();
    }
    // However the form is closed, the export goes on with what it holds.
    f.exec();
    for (int n : f.Riadky())
      u.aRiadky[n] = f.Suma(n);
    const TSYS_WaitCursor kurzor;
    u.aCast4 = tblCast4;
    u.aCast5 = tblCast5;
    bDeti = false;
    if (v.bDeti) {
      for (const auto& r : tblCast4)
        AddZoznamDeti(r.PRACOVNIK, u.aDeti[r.PRACOVNIK]);
      for (const auto& r : tblCast5)
        if (!u.aDeti.contains(r.PRACOVNIK))
          AddZoznamDeti(r.PRACOVNIK, u.aDeti[r.PRACOVNIK]);
    }
    QString sSubor = XmlExportSubor(S("hlasenie"), TSYS_Hodiny::Dnes());
    ExportXml(sSubor, TREP_MZDHlasenieDanXml::Riadky(u, v), QLatin1String(v.sKod), EDaneMode());
  } catch (...) {
    SYS_Error->SetFail(FailText(S("Chyba pri vytváraní zostavy !"), ExceptionText(std::current_exception())));
  }
}

void TREP_MZDHlasenieDanForm::DefinujCast3() {
  const auto pole = [this](const char* s, TFieldType n, int nDlzka = 0) { tblCast3.AddField(S(s), n, nDlzka); };
  pole("RODNE_CISLO", TFieldType::String, 11);
  pole("CELY_NAZOV", TFieldType::String, 200);
  pole("PRIJEM", TFieldType::Currency);
  pole("MESIACE", TFieldType::String, 50);
  for (const char* s : {"ZAKLAD", "PREDDAVKY", "BONUS", "DETI"})
    pole(s, TFieldType::Currency);
  pole("STAT", TFieldType::String, 30);
  pole("DATUM_NARODENIA", TFieldType::DateTime);
  for (const char* s : {"PRIEZVISKO", "MENO", "ULICA"})
    pole(s, TFieldType::String, 50);
  pole("PSC", TFieldType::String, 10);
  pole("OBEC", TFieldType::String, 50);
  pole("CISLO", TFieldType::String, 20);
  pole("DATUM_NAR_ZOBR", TFieldType::DateTime);
  for (int m = 1; m <= 12; ++m)
    tblCast3.AddField(S("MES%1").arg(m), TFieldType::Integer);
  pole("N", TFieldType::String, 1);
  pole("A", TFieldType::String, 1);
  pole("PREMIA", TFieldType::Currency);
  tblCast3.CreateDataSet();
}

void TREP_MZDHlasenieDanForm::FillCast3() {
  const TSYS_Teplomer teplomer(S("Zostava ..."));
  TSYS_Teplomer::Pozicia(10);
  tblCast3.Close();
  tblCast3.Open();
  try {
    const auto q = TREP_MZDHlasenieDanCasti::Cast3(Rok());
    const int n = q->RecordCount();
    for (int i = 1; !q->Eof(); q->Next(), ++i) {
      TSYS_Teplomer::Pozicia(0, 100, i, n);
      PridajCast3(*q);
    }
  } catch (...) {
    if (tblCast3.State() != TDataSetState::Browse)
      tblCast3.Cancel();
    ChybaPrilohy();
  }
  tblCast3.First();
}

void TREP_MZDHlasenieDanForm::PridajCast3(const TSYS_DataSet& q) {
  const auto text = [&q](const char* s) { return q.FieldByName(S(s)).AsString(); };
  const auto suma = [&q](const char* s) { return q.FieldByName(S(s)).AsCurrency(); };
  const auto nastav = [this](const char* s) -> TSYS_Field& { return tblCast3.FieldByName(S(s)); };
  tblCast3.Append();
  nastav("RODNE_CISLO").SetAsString(text("rodne_cislo"));
  nastav("CELY_NAZOV").SetAsString(text("priezvisko") + u' ' + text("meno") + S(", ") + text("ulica") + u' ' +
                                   text("cislo") + S(", ") + text("psc") + u' ' + text("obec"));
  const Currency nPrijem = suma("brutto") + suma("doc");
  nastav("PRIJEM").SetAsCurrency(nPrijem);
  const int nMesiace = q.FieldByName(S("mesiace")).AsInteger();
  std::array<bool, 12> aMesiace{};
  for (int m = 0; m < 12; ++m) {
    aMesiace[m] = nMesiace & (1 << m);
    tblCast3.FieldByName(S("MES%1").arg(m + 1)).SetAsInteger(aMesiace[m] ? 1 : 0);
  }
  nastav("MESIACE").SetAsString(GetMesiaceText(aMesiace));
  nastav("ZAKLAD").SetAsCurrency(nPrijem - std::min(suma("fondy_zam"), suma("fondy")));
  nastav("PREDDAVKY").SetAsCurrency(suma("dan"));
  nastav("BONUS").SetAsCurrency(suma("bondan"));
  nastav("DETI").SetAsCurrency(suma("deti"));
  nastav("STAT").SetAsString(text("stat"));
  nastav("DATUM_NARODENIA").SetValue(q.FieldByName(S("datum_nar")).AsDate());
  for (const char* s : {"PRIEZVISKO", "MENO", "ULICA", "PSC", "OBEC", "CISLO"})
    nastav(s).SetAsString(q.FieldByName(S(s).toLower()).AsString());
  nastav("DATUM_NAR_ZOBR").SetValue(q.FieldByName(S("datum_nar_zobr")).AsDate());
  const bool bVykonane = q.FieldByName(S("vykonane")).AsBoolean();
  nastav("N").SetAsString(bVykonane ? QString() : S("X"));
  nastav("A").SetAsString(bVykonane ? S("X") : QString());
  nastav("PREMIA").SetAsCurrency(suma("premia"));
  tblCast3.Post();
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDHlasenieDanForm);
