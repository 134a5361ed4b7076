/*
 * Lays out the record form of a business partner on two pages and reacts when certain fields are
 * left. The editors are bound to fields of Hlavicka, so the handlers read and write that data set
 * and not the widgets. Leaving the name may fill the short name; leaving the ICO looks for another
 * partner with the same one. Both handlers act only while the record is being inserted or edited.
 */
#include "codelists/partners/CIS_ObparForm.h"

#include "codelists/partners/CIS_ObparZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/core/iban/SYS_IBANRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_IbanEdit.h"

#include <QTabWidget>

using namespace SYS_Layout;

TCIS_ObparForm::TCIS_ObparForm() : TSYS_SubjektForm(nullptr, std::make_unique<TCIS_ObparZaznam>()) {
  setObjectName(QStringLiteral("CIS_ObparForm"));
  setWindowTitle(QStringLiteral("Obchodný partner"));
  // Filled by Do() while the rows are built, so it can be copied to DBUcet only after the whole
  // chain has run.
  TSYS_DBEdit* pUcet = nullptr;
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Poradové číslo partnera:", Edit("refer").Dlzka(5).Do(DBRefer), "Skupina:", Lookup("skupina_refer"),
           Lookup("skupina_nazov"))
      .Row("Obchodný názov:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row("Obchodný názov 2:", Edit("nazov2"))
      .Row("Dlhý názov:", Edit("dlhy_nazov"))
      .Row("Skrátený názov:", Edit("sknazov").Do(DBSknazov))
      .Row("Ulica:", Edit("adresa"), "PSČ:", Edit("psc"), "Obec:", Edit("obec"))
      .Row("IČO:", Edit("ico").Do(DBICO), "DIČ/RČ:", Edit("dic"))
      .Row("IČ DPH:", Edit("icdph"), "", Check("icdph_platne", QStringLiteral("platné - kontrola")).ReadOnly(),
           Date("icdph_datum_kontroly").ReadOnly())
      .Row("Účet:", Edit("ucet").Do(pUcet), "Banka:", Lookup("kod_banky_refer").Do(DBKodBanky),
           Lookup("kod_banky_nazov"))
      .Row("IBAN:", Edit("iban").Do(DBIban))
      .Row("Pobočka:", Edit("sidlo_banky"), "", Check("ucet_platny", QStringLiteral("platné - kontrola")).ReadOnly(),
           Date("ucet_datum_kontroly").ReadOnly())
      .Row("Konštantný symbol:", Lookup("ks_refer"), "Dni splat.:", Edit("dni_splatnosti"), "Penalizačný úrok:",
           Calc("penurok"), "Zľava:", Calc("zlava"))
      .Row("Daňový úrad:", Lookup("cislo_du_refer"), Lookup("cislo_du_nazov"))
      .Row("Telefón:", Edit("telefon"), "Mobil:", Edit("mobil"), "E-mail:", Edit("email"))
      .Row("Zástupca:", Edit("zastupca"), "Externé ID:", Edit("externe_id").ReadOnly())
      .Row("Poznámky:", Memo("poznamky"));
  DBUcet = pUcet;
  // The second page edits the postal address of the same record; the partner's number is repeated
  // there read-only, since it is edited on the main page.
  TSYS_FormLayout(TSYS_FormLayout::Page(MainPageControl, QStringLiteral("tsPosta"), QStringLiteral("Poštová adresa")),
                  Hlavicka)
      .Row("Poradové číslo partnera:", Edit("refer").ReadOnly())
      .Row("Názov:", Edit("p_nazov"))
      .Row("Názov 2:", Edit("p_nazov2"))
      .Row("Ulica:", Edit("p_adresa"))
      .Row("PSČ:", Edit("p_psc"), "Obec:", Edit("p_obec"));
  NastavIbanEdit(DBIban);
  Hlavicka.AfterOpen = [](TSYS_DataSet& ds) {
    // Groups the IBAN for display only; the handler does not touch the value in the field.
    ds.FieldByName(QStringLiteral("iban")).OnGetText = [](const TSYS_Field&, const QVariant& v) {
      return IbanVSkupinach(v.toString());
    };
  };
  TSYS_FieldLink::OnLeave(Hlavicka, QStringLiteral("nazov"), this, [this] { DBNazovExit(); });
  TSYS_FieldLink::OnLeave(Hlavicka, QStringLiteral("ico"), this, [this] { DBICOExit(); });
  FormCreate();
}

void TCIS_ObparForm::Nastav(const QString& sField, const QString& sValue) {
  Hlavicka.FieldByName(sField).SetAsString(sValue);
}

// Leaving a field while merely viewing a record must neither change it nor bring up a notice, so
// both exit handlers ask this first.
bool TCIS_ObparForm::Upravuje() const {
  return Hlavicka.State() == TDataSetState::Insert || Hlavicka.State() == TDataSetState::Edit;
}

// Accepts every header; nothing is refused at this step.
bool TCIS_ObparForm::FAcceptHlavicka(TSYS_DataSet&) { return true; }

void TCIS_ObparForm::DBNazovExit() {
  // A short name already entered is kept. The name is cut to 40 characters first and trimmed
  // afterwards, so a cut falling just behind a space leaves none at the end: if the 40th character
  // is a space, 39 remain.
  if (Upravuje() && Hodnota(QStringLiteral("sknazov")).trimmed().isEmpty())
    Nastav(QStringLiteral("sknazov"), Hodnota(QStringLiteral("nazov")).left(40).trimmed());
}

void TCIS_ObparForm::DBICOExit() {
  // The partner's own number goes along so that the search does not report the record being
  // edited.
  if (Upravuje())
    KontrolaICO(Hlavicka.FieldByName(QStringLiteral("cislo_subjektu")).AsInteger(), Hodnota(QStringLiteral("ico")));
}

void TCIS_ObparForm::KontrolaICO(int nCislo, const QString& sIco) {
  // Partners without an ICO are not duplicates of one another.
  if (sIco.trimmed().isEmpty())
    return;
  try {
    // The ordering makes the notice repeatable: if partners 12, 25 and 40 share the ICO, editing
    // 40 names 12, and editing 12 names 25. The values are bound as parameters, so quotes in the
    // input do not affect the statement.
    const QVariant vIny = SYS_ConnectionForm->SQLConnect.Value(
        QStringLiteral("SELECT cislo_subjektu FROM ksz.obchodni_partneri WHERE ico = :ico AND cislo_subjektu <> :cislo "
                       "ORDER BY cislo_subjektu LIMIT 1"),
        {{QStringLiteral("ico"), sIco}, {QStringLiteral("cislo"), nCislo}});
    // Null means that no other partner has this ICO.
    if (vIny.isNull())
      return;
    SYS_Error->SetInfo(QStringLiteral("Číselnik obchodných partnerov už obsahuje záznam pre IČO ") + Uvodzovky(sIco) +
                       QStringLiteral(" - č. ") + Uvodzovky(GetReferSubjektu(vIny.toInt())) + QStringLiteral(", názov ") +
                       Uvodzovky(GetNazovSubjektu(vIny.toInt())) + QStringLiteral(" !"));
  } catch (...) {
    // A failed query or name lookup is reported here and goes no further, so an error in this
    // check does not reach the code that called it.
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri kontrole IČO !"), ExceptionText(std::current_exception())));
  }
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_ObparForm);
