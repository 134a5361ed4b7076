/*
 * Shows and checks a business partner: identity, bank account, terms and postal address. Leaving
 * the name or IČO field fills in the short name or looks for another partner with the same IČO. On
 * a save the base checks the required fields, KontrolaBanky completes and tests the account, and
 * ZrusKontroly then drops check results that no longer apply. The check states and their dates are
 * read-only to the user, and the code here only resets them.
 */
#include "codelists/partneri/CIS_ObparForm.h"

#include "system/core/SYS_ComboBoxStyle.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_TextRoutines.h"
#include "system/core/iban/SYS_IBANRoutines.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_IbanEdit.h"

#include <QTabWidget>

using namespace SYS_Layout;

namespace {
// Passed together with the code when FAfterReset looks up the default constant symbol.
constexpr int nZlozkaKS = 6;
} // namespace

TSYS_ZaznamPopis TCIS_ObparForm::Popis() {
  // One set of yes/no choices serves both check-state columns.
  const TSYS_ComboColumn& anoNie = TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::AnoNie);
  const QString sDatum = QStringLiteral("dd.mm.yyyy");
  // The check-state columns are never copied, so that a copy starts unchecked.
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.obchodni_partneri"))
      .Stlpce({QStringLiteral("nazov2"), QStringLiteral("adresa"), QStringLiteral("obec"), QStringLiteral("psc"),
               QStringLiteral("sknazov")})
      .Stlpec(QStringLiteral("penurok"))
      .Format(QStringLiteral("0.00"))
      .Stlpce({QStringLiteral("ico"), QStringLiteral("dic"), QStringLiteral("ucet"), QStringLiteral("iban"),
               QStringLiteral("sidlo_banky"), QStringLiteral("telefon"), QStringLiteral("mobil"),
               QStringLiteral("email"), QStringLiteral("zastupca"), QStringLiteral("poznamky")})
      .Stlpec(QStringLiteral("zlava"))
      .Format(QStringLiteral("0"))
      .Stlpce({QStringLiteral("p_nazov"), QStringLiteral("p_nazov2"), QStringLiteral("p_adresa"),
               QStringLiteral("p_obec"), QStringLiteral("p_psc"), QStringLiteral("icdph"),
               QStringLiteral("dlhy_nazov")})
      .Stlpec(QStringLiteral("icdph_platne"))
      .Volby(anoNie)
      .Nekopirovat()
      .Stlpec(QStringLiteral("icdph_datum_kontroly"))
      .Format(sDatum)
      .Nekopirovat()
      .Stlpec(QStringLiteral("externe_id"))
      .Stlpec(QStringLiteral("ucet_platny"))
      .Volby(anoNie)
      .Nekopirovat()
      .Stlpec(QStringLiteral("ucet_datum_kontroly"))
      .Format(sDatum)
      .Nekopirovat()
      .Odkaz(QStringLiteral("skupina"))
      .Odkaz(QStringLiteral("kod_banky"))
      .Odkaz(QStringLiteral("cislo_du"))
      .Stlpec(QStringLiteral("dni_splatnosti"))
      .Odkaz(QStringLiteral("ks"), QStringLiteral("ksz.subjekty"), QStringLiteral("cislo_subjektu"),
             {QStringLiteral("refer")});
}

TCIS_ObparForm::TCIS_ObparForm() {
  setObjectName(QStringLiteral("CIS_ObparForm"));
  setWindowTitle(QStringLiteral("Obchodný partner"));
  ZaznamHlavicky = Popis();
  // Do() fills a plain editor pointer, so the account editor is caught here and given to DBUcet
  // below.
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
  // Only now is pUcet set; taken before the layout had run, it would still be null.
  DBUcet = pUcet;
  // The second page holds the postal address. The partner's code is repeated there for reading
  // only, so it is edited in one place.
  TSYS_FormLayout(TSYS_FormLayout::Page(MainPageControl, QStringLiteral("tsPosta"), QStringLiteral("Poštová adresa")),
                  Hlavicka)
      .Row("Poradové číslo partnera:", Edit("refer").ReadOnly())
      .Row("Názov:", Edit("p_nazov"))
      .Row("Názov 2:", Edit("p_nazov2"))
      .Row("Ulica:", Edit("p_adresa"))
      .Row("PSČ:", Edit("p_psc"), "Obec:", Edit("p_obec"));
  // The order counts: a partner with neither code nor name is refused for the code first.
  aPovinne = {{DBRefer, QStringLiteral("Poradové číslo partnera je povinný údaj !"), true},
              {DBNazov, QStringLiteral("Obchodný názov partnera je povinný údaj !"), true},
              {DBSknazov, QStringLiteral("Skrátený názov partnera je povinný údaj !"), true}};
  NastavIbanEdit(DBIban);
  // The handler is attached whenever the dataset opens. It changes only the text shown: a stored
  // SK311200 appears as SK31 1200, while the stored value keeps no blanks.
  Hlavicka.AfterOpen = [](TSYS_DataSet& ds) {
    ds.FieldByName(QStringLiteral("iban")).OnGetText = [](const TSYS_Field&, const QVariant& v) {
      return IbanVSkupinach(v.toString());
    };
  };
  // Both handlers run when the user leaves the field, not on each keystroke, so they see the
  // finished text.
  connect(DBNazov, &TSYS_DBEdit::Exit, this, &TCIS_ObparForm::DBNazovExit);
  connect(DBICO, &TSYS_DBEdit::Exit, this, &TCIS_ObparForm::DBICOExit);
  FormCreate();
}

void TCIS_ObparForm::Nastav(const QString& sField, const QString& sValue) {
  Hlavicka.FieldByName(sField).SetAsString(sValue);
}

// True while a record is being added or edited. The exit handlers ask this first, so that moving
// through a record merely being viewed neither writes a field nor reports a duplicate.
bool TCIS_ObparForm::Upravuje() const {
  return Hlavicka.State() == TDataSetState::Insert || Hlavicka.State() == TDataSetState::Edit;
}

bool TCIS_ObparForm::FKontrola() {
  // The required code, name and short name first (the base, in this order).
  if (!TSYS_SubjektForm::FKontrola())
    return false;
  // The result is kept rather than returned at once, so ZrusKontroly runs after a refusal too. It
  // has to come second: KontrolaBanky may just have derived the IBAN, and an IBAN still empty
  // would make ZrusKontroly reset the account's check state.
  const bool bOk = KontrolaBanky();
  ZrusKontroly();
  return bOk;
}

// Works in steps that build on each other: the bank, the account number, the derived IBAN, its
// stored form and its final test. The first failure ends the check and puts the user in the field
// concerned. A partner needs no account, so the bank is demanded only when an account number is
// given.
bool TCIS_ObparForm::KontrolaBanky() {
  const QString sUcet = Hodnota(QStringLiteral("ucet"));
  if (!sUcet.isEmpty() && Hlavicka.FieldByName(QStringLiteral("kod_banky")).AsInteger() == 0)
    return Odmietni(QStringLiteral("Kód banky je povinný údaj !"), DBKodBanky);
  // The account check has warned the user itself.
  if (!KontrolaCislaUctu(sUcet)) {
    VSetFocus(DBUcet);
    return false;
  }
  const QString sKodBanky = Hodnota(QStringLiteral("kod_banky_refer"));
  // An IBAN is derived only into an empty field, so one already entered is never overwritten.
  if (!sUcet.isEmpty() && !sKodBanky.isEmpty() && Hodnota(QStringLiteral("iban")).isEmpty())
    Nastav(QStringLiteral("iban"), GetIBANUctu(sUcet, sKodBanky));
  // IBANs are kept in capitals and without the blanks of their groups, as the
  // bank accounts' are.
  const QString sIban = Hodnota(QStringLiteral("iban"));
  // The field is written only when the text really changes: "sk31 1200" is replaced by "SK311200",
  // while an IBAN already in that form is left untouched.
  if (const QString s = QString(sIban).remove(u' ').toUpper(); s != sIban)
    Nastav(QStringLiteral("iban"), s);
  // The field is read again because the lines above may have changed it, while sIban still holds
  // the earlier text.
  if (!KontrolaIBAN(Hodnota(QStringLiteral("iban")))) {
    VSetFocus(DBIban);
    return false;
  }
  return true;
}

// For example, a VAT number starting with CZ beside an IBAN keeps its own check state but loses
// the account's. With no VAT number both states are reset, since an empty text does not start with
// SK either. An SK number with an IBAN keeps both.
void TCIS_ObparForm::ZrusKontroly() {
  // State and date are reset together, so no date of a check remains beside a state of N.
  const auto zrus = [this](const char* sPlatne, const char* sDatum) {
    Nastav(QString::fromLatin1(sPlatne), QStringLiteral("N"));
    Hlavicka.FieldByName(QString::fromLatin1(sDatum)).Clear();
  };
  // A VAT number removed was never checked; a changed one keeps its state until checked again.
  if (Hodnota(QStringLiteral("icdph")).trimmed().isEmpty())
    zrus("icdph_platne", "icdph_datum_kontroly");
  // The account list holds Slovak VAT payers' IBANs only.
  if (!Hodnota(QStringLiteral("icdph")).startsWith(QLatin1String("SK")) ||
      Hodnota(QStringLiteral("iban")).trimmed().isEmpty())
    zrus("ucet_platny", "ucet_datum_kontroly");
}

bool TCIS_ObparForm::FAfterReset() {
  // The base prepares the new record first; the defaults below are then written over it.
  if (!TSYS_SubjektForm::FAfterReset())
    return false;
  // The amount is built from text, so 0.05 does not pass through a binary fraction.
  Hlavicka.FieldByName(QStringLiteral("penurok")).SetAsCurrency(Currency(QStringLiteral("0.05")));
  Hlavicka.FieldByName(QStringLiteral("dni_splatnosti")).SetAsInteger(14);
  const int nKS = GetCisloSubjektu(QStringLiteral("0308"), nZlozkaKS);
  Hlavicka.FieldByName(QStringLiteral("ks")).SetAsInteger(nKS);
  // The link's number and the code shown for it are separate fields, so both are set. If the
  // symbol is not found, the code stays empty.
  Nastav(QStringLiteral("ks_refer"), nKS > 0 ? GetReferSubjektu(nKS) : QString());
  // A new partner starts with both checks not done.
  Nastav(QStringLiteral("icdph_platne"), QStringLiteral("N"));
  Nastav(QStringLiteral("ucet_platny"), QStringLiteral("N"));
  return true;
}

// Accepts every header; refusals come from FKontrola.
bool TCIS_ObparForm::FAcceptHlavicka(TSYS_DataSet&) { return true; }

void TCIS_ObparForm::DBNazovExit() {
  // A short name already present is kept. Otherwise a name of 50 characters gives its first 40,
  // and the trim drops a blank left at the cut.
  if (Upravuje() && Hodnota(QStringLiteral("sknazov")).trimmed().isEmpty())
    Nastav(QStringLiteral("sknazov"), Hodnota(QStringLiteral("nazov")).left(40).trimmed());
}

void TCIS_ObparForm::DBICOExit() {
  // The partner's own number goes along so that the record is not reported as a duplicate of
  // itself.
  if (Upravuje())
    KontrolaICO(Hlavicka.FieldByName(QStringLiteral("cislo_subjektu")).AsInteger(), Hodnota(QStringLiteral("ico")));
}

// Reports another partner with the same IČO but returns no result, so a duplicate is information
// for the user and does not block the save. An empty IČO is not looked up, since many partners may
// have none.
void TCIS_ObparForm::KontrolaICO(int nCislo, const QString& sIco) {
  if (sIco.trimmed().isEmpty())
    return;
  try {
    // If several other partners share the IČO, the one with the lowest number is reported.
    const QVariant vIny = SYS_ConnectionForm->SQLConnect.Value(
        QStringLiteral("SELECT cislo_subjektu FROM ksz.obchodni_partneri WHERE ico = :ico AND cislo_subjektu <> :cislo "
                       "ORDER BY cislo_subjektu LIMIT 1"),
        {{QStringLiteral("ico"), sIco}, {QStringLiteral("cislo"), nCislo}});
    // Null means that no other partner has this IČO.
    if (vIny.isNull())
      return;
    SYS_Error->SetInfo(QStringLiteral("Číselnik obchodných partnerov už obsahuje záznam pre IČO ") + Uvodzovky(sIco) +
                       QStringLiteral(" - č. ") + Uvodzovky(GetReferSubjektu(vIny.toInt())) + QStringLiteral(", názov ") +
                       Uvodzovky(GetNazovSubjektu(vIny.toInt())) + QStringLiteral(" !"));
  } catch (...) {
    // This runs from a signal handler, and Qt does not support exceptions leaving one, so every
    // failure of the lookup ends here as a message.
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri kontrole IČO !"), ExceptionText(std::current_exception())));
  }
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_ObparForm);
