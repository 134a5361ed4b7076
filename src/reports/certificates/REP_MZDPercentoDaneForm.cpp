/*
 * Edits the employee's declaration on assigning 2% or 3% of the paid tax and exports it as XML.
 * FInit finds the employee behind the one selected annual settlement and loads the stored answers;
 * ExportV2P stores them back, reads the settlement with the personal data and hands everything to
 * TREP_MZDPercentoDaneXml. Loading and storing both walk the table aOdpovede, so they cover the
 * same columns. There is no printed form: FRun only points to the export.
 */
#include "reports/certificates/REP_MZDPercentoDaneForm.h"

#include "reports/certificates/REP_MZDPercentoDaneXml.h"
#include "reports/tax/REP_DanovyDialog.h"
#include "system/core/files/SYS_EDane.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/datasets/SYS_Field.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The employee's answers: column, edit or check box.
struct TOdpoved {
  // Exactly one of the two pointers must be set: the loops test pEdit and, when it is null, use
  // pCheck without testing it.
  const char* sStlpec;
  QLineEdit* TREP_MZDPercentoDaneForm::* pEdit;
  QCheckBox* TREP_MZDPercentoDaneForm::* pCheck;
};
// A row added here is enough for an answer to be loaded and stored; to reach the XML it also needs
// its own assignment in ExportV2P. Pointers to members let the one table serve any instance of the
// form.
const TOdpoved aOdpovede[] = {
    {"v2p_podmienky_na_3", nullptr, &TREP_MZDPercentoDaneForm::chk3},
    {"v2p_ico", &TREP_MZDPercentoDaneForm::edtICO, nullptr},
    {"v2p_meno_1", &TREP_MZDPercentoDaneForm::edtObchodneMeno1, nullptr},
    {"v2p_meno_2", &TREP_MZDPercentoDaneForm::edtObchodneMeno2, nullptr},
    {"v2p_suhlas", nullptr, &TREP_MZDPercentoDaneForm::chkSuhlas},
    {"v2p_neuplatnit_50aa", nullptr, &TREP_MZDPercentoDaneForm::chkPar50aa},
    {"v2p_rodic_a_rc", &TREP_MZDPercentoDaneForm::edtRodicARC, nullptr},
    {"v2p_rodic_a_priezvisko", &TREP_MZDPercentoDaneForm::edtRodicAPriezvisko, nullptr},
    {"v2p_rodic_a_meno", &TREP_MZDPercentoDaneForm::edtRodicAMeno, nullptr},
    {"v2p_rodic_b_rc", &TREP_MZDPercentoDaneForm::edtRodicBRC, nullptr},
    {"v2p_rodic_b_priezvisko", &TREP_MZDPercentoDaneForm::edtRodicBPriezvisko, nullptr},
    {"v2p_rodic_b_meno", &TREP_MZDPercentoDaneForm::edtRodicBMeno, nullptr},
};

// The limit is in characters and, as Qt applies it, holds for text set by the program as well as
// for typed text.
QLineEdit* Edit(QWidget* p, const char* sMeno, int nDlzka) {
  QLineEdit* e = CreateTextEdit(p, sMeno);
  e->setMaxLength(nDlzka);
  return e;
}

} // namespace

TREP_MZDPercentoDaneForm::TREP_MZDPercentoDaneForm() {
  setObjectName(S("REP_MZDPercentoDaneForm"));
  setWindowTitle(S("Vyhlásenie o poukázaní sumy do výšky 2% (3%) zaplatenej dane"));
  TREP_DanovyDialog::TRiadky riadky = TREP_DanovyDialog::TRiadky::Panel(PanelClient);
  QWidget* p = riadky.pRodic;
  lblZamestnanec = new QLabel(p);
  lblZamestnanec->setObjectName(S("lblZamestnanec"));
  riadky.Riadok("Zamestnanec", lblZamestnanec);
  chk3 = CreateCheckBox(p, "chk3", S("spĺňam podmienky na poukázanie 3% z dane"));
  riadky.Riadok("", chk3);
  riadky.Riadok("IČO prijímateľa", edtICO = Edit(p, "edtICO", 20));
  riadky.Riadok("Obchodné meno", edtObchodneMeno1 = Edit(p, "edtObchodneMeno1", 100));
  riadky.Riadok("", edtObchodneMeno2 = Edit(p, "edtObchodneMeno2", 100));
  chkSuhlas = CreateCheckBox(p, "chkSuhlas", S("súhlasím so zaslaním mojich údajov mnou určenému prijímateľovi"));
  riadky.Riadok("", chkSuhlas);
  chkPar50aa = CreateCheckBox(p, "chkPar50aa", S("neuplatňujem postup podľa § 50aa zákona"));
  riadky.Riadok("", chkPar50aa);
  riadky.Riadok("Rodič A - rodné číslo", edtRodicARC = Edit(p, "edtRodicARC", 20));
  riadky.Riadok("Rodič A - priezvisko", edtRodicAPriezvisko = Edit(p, "edtRodicAPriezvisko", 20));
  riadky.Riadok("Rodič A - meno", edtRodicAMeno = Edit(p, "edtRodicAMeno", 20));
  riadky.Riadok("Rodič B - rodné číslo", edtRodicBRC = Edit(p, "edtRodicBRC", 20));
  riadky.Riadok("Rodič B - priezvisko", edtRodicBPriezvisko = Edit(p, "edtRodicBPriezvisko", 20));
  riadky.Riadok("Rodič B - meno", edtRodicBMeno = Edit(p, "edtRodicBMeno", 20));
  // The five employer editors are passed in to be set here; FInit fills them later through
  // NaplnZamestnavatela.
  riadky.Zamestnavatel("edt", edtPriezvisko, edtMeno, edtTitul, edtObchodne, edtForma);
  riadky.Riadok("Vypracoval", edtVypracoval = CreateTextEdit(p, "edtVypracoval"));
  riadky.Riadok("Dňa", edtDna = CreateDateEdit(p, "edtDna"));
  // The row after the last one used takes the spare height, which keeps the editors together at
  // the top.
  riadky.g->setRowStretch(riadky.r, 1);
  btnExport = TREP_DanovyDialog::ExportBox(*this, riadky.pOkno, [this] { btnExportClick(); });
}

bool TREP_MZDPercentoDaneForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka) || !KontrolaTypuOrganizacie())
    return false;
  edtDna->setDate(TSYS_Hodiny::Dnes());
  TREP_DanovyDialog::NaplnZamestnavatela(edtPriezvisko, edtMeno, edtTitul, edtObchodne, edtForma);
  edtVypracoval->setText(SYS_Global->GetSpracovalMeno());
  // Neither an empty nor a multiple selection will do, since the form holds the answers of a
  // single employee.
  if (nPocetSub != 1)
    throw EKolmar(S("Označený musí byť práve jeden zamestnanec !"));
  // Two ids are in play from here on: nSubjektAkt is the annual settlement, nPracovnik the
  // employee it belongs to. The answers are kept under the employee, the tax amounts are read by
  // the settlement.
  nPracovnik = int(GetTriedaVarI(927, nSubjektAkt, S("pracovnik")));
  lblZamestnanec->setText(GetReferSubjektu(nPracovnik) + S(" - ") + GetNazovSubjektu(nPracovnik));
  QStringList aStlpce;
  for (const TOdpoved& o : aOdpovede)
    aStlpce << QLatin1String(o.sStlpec);
  auto q = CreateQuery();
  q->SQL = QStringList{S("SELECT %1 FROM ksz.mzd_zakladne_udaje WHERE cislo_subjektu = :cislo_subjektu")
                           .arg(aStlpce.join(S(", ")))};
  q->SetParam(S("cislo_subjektu"), nPracovnik);
  q->Open();
  // Each control is set even when the employee has no record, to an empty text or an unticked box,
  // so nothing of a previous employee remains. Only the value A ticks a box; N and an empty column
  // do not.
  for (const TOdpoved& o : aOdpovede) {
    const QString s = q->Eof() ? QString() : q->FieldByName(QLatin1String(o.sStlpec)).AsString().trimmed();
    if (o.pEdit)
      (this->*o.pEdit)->setText(s);
    else
      (this->*o.pCheck)->setChecked(s == QLatin1String("A"));
  }
  return true;
}

// The inherited run still takes place and its result is returned unchanged; the message about the
// export is set in either case.
bool TREP_MZDPercentoDaneForm::FRun() {
  const bool bVysledok = TREP_ParamForm::FRun();
  SYS_Error->SetFail(S("Tlač zostavy nie je podporovaná, na vytvorenie elektronického formátu a na následnú tlač "
                       "prosím používajte program eDane (tlačítko \"Export...\") !"));
  return bVysledok;
}

void TREP_MZDPercentoDaneForm::ExportV2P() {
  Spracuj([this] {
    // The answers are kept first, also when the file then cannot be written.
    TSYS_Params p;
    QStringList aSet;
    for (const TOdpoved& o : aOdpovede) {
      const QString s = QLatin1String(o.sStlpec);
      // Builds pieces such as "v2p_ico = :v2p_ico". Only column names from the table enter the SQL
      // text, the answers themselves go in as parameters.
      aSet << s + S(" = :") + s;
      // Boxes are stored as A or N, which is what FInit compares with when loading.
      p.Set(s, o.pEdit ? (this->*o.pEdit)->text() : (this->*o.pCheck)->isChecked() ? S("A") : S("N"));
    }
    p.Set(S("cislo_subjektu"), nPracovnik);
    auto u1 = CreateQuery();
    u1->SQL = QStringList{S("UPDATE ksz.mzd_zakladne_udaje SET %1 WHERE cislo_subjektu = :cislo_subjektu").arg(aSet.join(S(", ")))};
    u1->Params = p;
    u1->ExecSQL();

    auto q = CreateQuery();
    // The birth number is cut into its first six characters and up to four that follow: ABCDEFGHIJ
    // gives ABCDEF and GHIJ, a nine-character one leaves three for the second part. The paid tax
    // is the tax less both bonuses, missing ones counting as 0: 500, 120 and 30 give 350. The
    // outer joins keep the settlement's row even if the personal data or the state are not found.
    q->SQL = QStringList{
        S("SELECT p.refer, left(z.rodne_cislo, 6) AS rodne_cislo_1, trim(substr(z.rodne_cislo, 7, 4)) AS rodne_cislo_2, "
          "z.datum_nar, z.priezvisko, z.meno, z.titul, z.ulica, z.cislo, z.psc, z.obec, z.mobil, st.nazov AS stat_nazov, "
          "coalesce(r.dan, 0) - coalesce(r.nbon, 0) - coalesce(r.bonus_uroky, 0) AS zapl_dan, r.nedop AS nedoplatok, "
          "r.datum_vykonania, r.dan FROM ksz.mzd_rocne_zuctovanie r "
          "LEFT JOIN ksz.subjekty p ON p.cislo_subjektu = r.pracovnik "
          "LEFT JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = r.pracovnik "
          "LEFT JOIN ksz.subjekty st ON st.cislo_subjektu = z.stat WHERE r.cislo_subjektu = :cislo")};
    q->SetParam(S("cislo"), nSubjektAkt);
    q->Open();
    // Past this test q stands on the settlement's row, which the lambda t and the direct field
    // reads below rely on.
    if (q->Eof())
      throw EKolmar(S("Ročné zúčtovanie %1 neexistuje !").arg(nSubjektAkt));
    const auto t = [&](const char* s) { return q->FieldByName(S(s)).AsString().trimmed(); };
    TREP_MZDPercentoDaneXml::TUdaje u;
    u.nRok = SYS_Global->sRok.trimmed().toInt();
    u.sRc1 = t("rodne_cislo_1");
    u.sRc2 = t("rodne_cislo_2");
    u.dNarodenia = q->FieldByName(S("datum_nar")).AsDate();
    u.sPriezvisko = t("priezvisko");
    u.sMeno = t("meno");
    u.sTitul = t("titul");
    u.sUlica = t("ulica");
    u.sCislo = t("cislo");
    u.sPsc = t("psc");
    u.sObec = t("obec");
    u.sStat = t("stat_nazov");
    u.sMobil = t("mobil");
    u.nZaplDan = q->FieldByName(S("zapl_dan")).AsCurrency();
    u.nNedoplatok = q->FieldByName(S("nedoplatok")).AsCurrency();
    u.nDan = q->FieldByName(S("dan")).AsCurrency();
    u.dVykonania = q->FieldByName(S("datum_vykonania")).AsDate();
    // The answers are taken from the controls, not read back from the database, so the file
    // carries what the form shows.
    u.b3 = chk3->isChecked();
    u.bSuhlas = chkSuhlas->isChecked();
    u.bPar50aa = chkPar50aa->isChecked();
    u.sIco = edtICO->text();
    u.sMeno1 = edtObchodneMeno1->text();
    u.sMeno2 = edtObchodneMeno2->text();
    u.rodicA = {edtRodicARC->text(), edtRodicAPriezvisko->text(), edtRodicAMeno->text()};
    u.rodicB = {edtRodicBRC->text(), edtRodicBPriezvisko->text(), edtRodicBMeno->text()};
    u.dDna = edtDna->date();
    // The tax number and the address come from the firm's data for the working year, while the
    // name parts are taken from the editors, where the user may have changed them.
    const TREP_DanovyDialog::TFirma firma = TREP_DanovyDialog::Firma(u.nRok);
    u.sDic = firma.sDic;
    u.sFoPriezvisko = edtPriezvisko->text();
    u.sFoMeno = edtMeno->text();
    u.sFoTitul = edtTitul->text();
    u.sObchodne = edtObchodne->text();
    u.sFUlica = firma.sUlica;
    u.sFCislo = firma.sCislo;
    u.sFPsc = firma.sPsc;
    u.sFObec = firma.sObec;
    u.sVypracoval = edtVypracoval->text();
    // The employee's code goes into the file's name, which it must not leave.
    const QString sRefer = t("refer");
    // Refuses an empty code, either kind of slash, two dots in a row and control characters. A
    // code 0012 passes, 12/A does not. The test stands before the name is put together, so a
    // refused code never reaches XmlExportSubor.
    if (sRefer.isEmpty() || sRefer.contains(u'/') || sRefer.contains(u'\\') || sRefer.contains(S("..")) ||
        std::any_of(sRefer.begin(), sRefer.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
      throw EKolmar(S("Kód zamestnanca \"%1\" nemožno použiť v názve súboru !").arg(sRefer));
    QString sSubor = XmlExportSubor(sRefer + S("_v2p25"), TSYS_Hodiny::Dnes());
    // The XML text is complete before ExportXml is entered, so an exception while composing it
    // comes before any writing.
    ExportXml(sSubor, TREP_MZDPercentoDaneXml::Xml(u), S("V2Pv25"), EDaneMode());
  });
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDPercentoDaneForm);
