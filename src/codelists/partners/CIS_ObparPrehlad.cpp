/*
 * Builds the partner list from the record's own description plus the columns to show, colours its
 * rows and hands its function numbers to the classes that do the work. The constructor creates the
 * list, then gives the grid a style callback and registers the functions. When the grid asks for
 * the style of a row, StylRiadku reads that row's two check-state pairs from Hlavicka through
 * Neplatny. The checks started from here write those same columns, so their stored results decide
 * the colours.
 */
#include "codelists/partners/CIS_ObparPrehlad.h"

#include "codelists/partners/CIS_ObparZaznam.h"
#include "codelists/partners/CIS_PartnerVymena.h"
#include "codelists/partners/CIS_ViesKontrola.h"
#include "codelists/partners/CIS_ZoznamDPHKontrola.h"

namespace {

// A pair is "checked, invalid" when its flag is "N" and it has a date.
bool Neplatny(const TSYS_DataSet& ds, int nRow, const QString& sPlatne, const QString& sDatum) {
  // The columns are looked up by name for the row asked about; a pair with either column absent
  // from the data set counts as not invalid, so the row keeps its default colour.
  const TSYS_Field* pPlatne = ds.FindField(sPlatne);
  const TSYS_Field* pDatum = ds.FindField(sDatum);
  if (!pPlatne || !pDatum)
    return false;
  // The values are read by row number, which leaves the data set's current record where it is.
  const QVariant vPlatne = ds.RowValue(nRow, pPlatne->Index());
  const QVariant vDatum = ds.RowValue(nRow, pDatum->Index());
  // The flag alone is not enough: a new partner starts with "N" and no date, meaning not checked
  // yet, and must not turn red. "N" with a date is a failed check, "A" with a date a passed one.
  // The flag is trimmed, so "N " counts as "N".
  return !vPlatne.isNull() && !vDatum.isNull() && vPlatne.toString().trimmed() == QLatin1String("N") &&
         vDatum.toDateTime().isValid();
}

} // namespace

TCIS_ObparPrehlad::TCIS_ObparPrehlad() {
  // PopisTriedy returns a fresh description by value, so the columns added here belong to this
  // overview and do not change what the record itself uses.
  Vytvor(TCIS_ObparZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Číslo"), 60)
             .Zoznam(QStringLiteral("sknazov"), QStringLiteral("Skrátený názov"), 150)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 220)
             .Zoznam(QStringLiteral("nazov2"), QStringLiteral("Názov 2"), 120)
             .Zoznam(QStringLiteral("adresa"), QStringLiteral("Adresa"), 150)
             .Zoznam(QStringLiteral("obec"), QStringLiteral("Obec"), 120)
             .Zoznam(QStringLiteral("psc"), QStringLiteral("PSČ"), 50)
             .Zoznam(QStringLiteral("penurok"), QStringLiteral("Pen. úrok"), 60)
             .Zoznam(QStringLiteral("skupina_refer"), QStringLiteral("Skupina"), 60)
             .Zoznam(QStringLiteral("skupina_nazov"), QStringLiteral("Skupina názov"), 120)
             .Skryty()
             .Zoznam(QStringLiteral("ico"), QStringLiteral("IČO"), 80)
             .Zoznam(QStringLiteral("dic"), QStringLiteral("DIČ"), 90)
             .Zoznam(QStringLiteral("icdph"), QStringLiteral("IČ DPH"), 100)
             .Zoznam(QStringLiteral("ucet"), QStringLiteral("Účet"), 130)
             .Zoznam(QStringLiteral("kod_banky_refer"), QStringLiteral("Kód banky"), 60)
             .Zoznam(QStringLiteral("iban"), QStringLiteral("IBAN"), 200)
             .Zoznam(QStringLiteral("sidlo_banky"), QStringLiteral("Sídlo banky"), 120)
             .Zoznam(QStringLiteral("telefon"), QStringLiteral("Telefón"), 100)
             .Zoznam(QStringLiteral("mobil"), QStringLiteral("Mobil"), 100)
             .Zoznam(QStringLiteral("email"), QStringLiteral("EMail"), 150)
             .Zoznam(QStringLiteral("zastupca"), QStringLiteral("Zástupca"), 120)
             .Zoznam(QStringLiteral("poznamky"), QStringLiteral("Poznámky"), 150)
             .Zoznam(QStringLiteral("cislo_du_refer"), QStringLiteral("Číslo DÚ"), 60)
             .Zoznam(QStringLiteral("cislo_du_nazov"), QStringLiteral("Číslo DÚ - názov"), 150)
             .Zoznam(QStringLiteral("zlava"), QStringLiteral("Zľava"), 60)
             .Format(QStringLiteral("0.00"))
             .Zoznam(QStringLiteral("p_nazov"), QStringLiteral("P. názov"), 150)
             .Zoznam(QStringLiteral("p_nazov2"), QStringLiteral("P. názov 2"), 120)
             .Zoznam(QStringLiteral("p_adresa"), QStringLiteral("P. adresa"), 150)
             .Zoznam(QStringLiteral("p_obec"), QStringLiteral("P. obec"), 120)
             .Zoznam(QStringLiteral("p_psc"), QStringLiteral("P. PSČ"), 50)
             .Zoznam(QStringLiteral("dlhy_nazov"), QStringLiteral("Dlhý názov"), 200)
             .Skryty()
             .Zoznam(QStringLiteral("icdph_platne"), QStringLiteral("IČ DPH platné"), 70)
             .Zoznam(QStringLiteral("icdph_datum_kontroly"), QStringLiteral("IČ DPH dátum kontroly"), 90)
             .Zoznam(QStringLiteral("externe_id"), QStringLiteral("Externé ID"), 90)
             .Zoznam(QStringLiteral("ucet_platny"), QStringLiteral("Účet platný"), 70)
             .Zoznam(QStringLiteral("ucet_datum_kontroly"), QStringLiteral("Účet dátum kontroly"), 90));
  // The style is worked out when the grid asks for it, not stored, so it follows whatever Hlavicka
  // holds at that moment. The callback captures this and therefore depends on the form being
  // alive.
  DevGrid->SetRowStyle([this](int nRow) { return StylRiadku(nRow); });
  RegisterFunkcia(nFunkciaExpImp, [this] { TCIS_PartnerVymena::FExpImpPartner(*this); });
  // Functions 131 and 147 run the same code; the two objects differ only in the list they describe
  // and the column pair they write.
  RegisterFunkcia(nFunkciaKontrolaDPH, [this] { TCIS_ZoznamDPHKontrola::Platitelia().Spusti(*this); });
  RegisterFunkcia(nFunkciaKontrolaUctov, [this] { TCIS_ZoznamDPHKontrola::Ucty().Spusti(*this); });
  RegisterFunkcia(nFunkciaVies, [this] { TCIS_ViesKontrola::FKontrolaPlatDPHVies(*this); });
}

TGridRowStyle TCIS_ObparPrehlad::StylRiadku(int nRow) const {
  // One invalid pair is enough: a partner with a valid VAT number and an account marked "N" with a
  // date is red.
  if (Neplatny(Hlavicka, nRow, QStringLiteral("icdph_platne"), QStringLiteral("icdph_datum_kontroly")) ||
      Neplatny(Hlavicka, nRow, QStringLiteral("ucet_platny"), QStringLiteral("ucet_datum_kontroly")))
    return TGridRowStyle::Red;
  return TGridRowStyle::Default;
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_ObparPrehlad);
