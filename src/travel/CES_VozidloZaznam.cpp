/*
 * Keeps a vehicle's rate per kilometre, its folder and the default mark in step with the saved
 * record. FKontrola computes the rate and checks the required fields, FBeforeUpdate makes the
 * folder of a new vehicle, and FAfterUpdate renames the folder of an existing one and takes the
 * default mark from the others. Both folder steps set bResetStrom, which the form reads after the
 * commit.
 */
#include "travel/CES_VozidloZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/navigation/SYS_Folders.h"

namespace {
constexpr int nVzorPrikazov = 403; // template folder of the travel orders
constexpr int nModulCest = 14;
const QString sMaska = QStringLiteral("#####");
} // namespace

TSYS_ZaznamPopis TCES_VozidloZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.ces_vozidlo"))
      .Stlpce({QStringLiteral("typ_vozidla"), QStringLiteral("kod_auta"), QStringLiteral("meno"),
               QStringLiteral("bydlisko"), QStringLiteral("odchod"), QStringLiteral("tempo"),
               QStringLiteral("spotreba"), QStringLiteral("cena"), QStringLiteral("pausal"),
               QStringLiteral("cena_km"), QStringLiteral("st1"), QStringLiteral("st2"), QStringLiteral("st3"),
               QStringLiteral("st4"), QStringLiteral("preddef"), QStringLiteral("neponukat")})
      .Odkaz(QStringLiteral("zlozka_ces"), QStringLiteral("ksz.zlozky"), QStringLiteral("cislo_zlozky"),
             {QStringLiteral("nazov")})
      .Pole(QStringLiteral("refer")).Popis(QStringLiteral("PČ vozidla:"))
      .Pole(QStringLiteral("nazov")).Popis(QStringLiteral("ŠPZ:"))
      .Pole(QStringLiteral("tempo")).Format(QStringLiteral("0.0"))
      .Pole(QStringLiteral("spotreba")).Format(QStringLiteral("0.00"))
      .Pole(QStringLiteral("cena")).Format(QStringLiteral("0.000"))
      .Pole(QStringLiteral("pausal")).Format(QStringLiteral("0.000"))
      .Pole(QStringLiteral("cena_km")).Format(QStringLiteral("0.0000"))
      .Pole(QStringLiteral("st1")).Suma()
      .Pole(QStringLiteral("st2")).Suma()
      .Pole(QStringLiteral("st3")).Suma()
      .Pole(QStringLiteral("st4")).Suma();
}

TCES_VozidloZaznam::TCES_VozidloZaznam() { Popis = PopisTriedy(); }

// Raw values count units of 10^-4, and the 128-bit type keeps their product from overflowing. For
// 7.55 l, a price of 1.459 and a flat rate of 0.193: 75500 × 14590 / 100000 is cut to 11015,
// adding 1930 × 10 gives 30315, and rounding gives 3032, which is 0.3032.
Currency TCES_VozidloZaznam::SadzbaNaKm(const Currency& spotreba, const Currency& cena, const Currency& pausal) {
  // spotreba × cena / 100 in units of 10^-10, cut to 10^-5, the flat rate added.
  const __int128 nPat = static_cast<__int128>(spotreba.Raw()) * cena.Raw() / 100000 +
                        static_cast<__int128>(pausal.Raw()) * 10;
  // Integer division cuts toward zero, so the half is added with the sign of the sum to round away
  // from zero.
  const __int128 nStyri = (nPat + (nPat < 0 ? -5 : 5)) / 10;
  return Currency::FromRaw(static_cast<qint64>(nStyri));
}

void TCES_VozidloZaznam::PrepocitajSadzbu() {
  // The kind is tested here as well, so a flat rate not yet zeroed cannot enter the rate of
  // another kind.
  const Currency pausal = JeAUV() ? Pole("pausal").AsCurrency() : Currency(0);
  Pole("cena_km").SetAsCurrency(SadzbaNaKm(Pole("spotreba").AsCurrency(), Pole("cena").AsCurrency(), pausal));
}

// FAfterUpdate leaves one default vehicle, but the ordering keeps the answer stable even if
// several rows are marked.
int TCES_VozidloZaznam::Predvolene() {
  return SYS_ConnectionForm->SQLConnect
      .Value(QStringLiteral("SELECT v.cislo_subjektu FROM ksz.ces_vozidlo v JOIN ksz.subjekty s USING (cislo_subjektu) "
                            "WHERE v.preddef = 'A' ORDER BY s.refer, v.cislo_subjektu LIMIT 1"))
      .toInt();
}

// Starting as "AUV" means that a new vehicle needs a flat rate other than zero unless its kind is
// changed.
bool TCES_VozidloZaznam::FAfterReset() {
  Pole("preddef").SetAsString(QStringLiteral("N"));
  Pole("neponukat").SetAsString(QStringLiteral("N"));
  Pole("kod_auta").SetAsString(QStringLiteral("AUV"));
  return true;
}

bool TCES_VozidloZaznam::FKontrola() {
  // A saved vehicle always carries the rate of what it holds, refused or not.
  PrepocitajSadzbu();
  const struct {
    const char* sPole;
    const char* sSprava;
  } aPovinne[] = {
      {"refer", "Poradové číslo vozidla je povinný údaj!"},
      {"nazov", "Evidenčné číslo vozidla je povinný údaj!"},
      {"typ_vozidla", "Typ vozidla je povinný údaj!"},
      {"pausal", "V prípade AUV paušál na 1km je povinný údaj!"},
      {"meno", "Priezvisko a meno vodiča je povinný údaj!"},
      {"bydlisko", "Bydlisko vodiča je povinný údaj!"},
      {"odchod", "Stanovište vozidla je povinný údaj!"},
  };
  // The checks run in the order of the table and stop at the first failure, which names its field.
  // The flat rate has its own test because a zero amount is not empty text, and it is required for
  // an "AUV" alone.
  for (const auto& p : aPovinne) {
    const bool bChyba = qstrcmp(p.sPole, "pausal") == 0
                            ? JeAUV() && Pole("pausal").AsCurrency() == Currency(0)
                            : Hodnota(p.sPole).trimmed().isEmpty();
    if (bChyba)
      return Odmietni(QString::fromUtf8(p.sSprava), QString::fromLatin1(p.sPole));
  }
  return true;
}

bool TCES_VozidloZaznam::FBeforeUpdate() {
  // Repeats what the form's handler does, so that a save made without the form also stores no flat
  // rate for another kind.
  if (!JeAUV())
    Pole("pausal").SetAsCurrency(Currency(0));
  if (sMode != QLatin1String("I"))
    return true;
  // The folder comes before the vehicle's row because its number is written into zlozka_ces. A
  // registration "AB100" with the serial "7" names it "AB100 (7)".
  const int nZlozka = CreateZlozka(NazovZlozky(), sMaska, nVzorPrikazov, nModulCest, 1, QStringLiteral("A"),
                                   Hodnota("neponukat"));
  // A vehicle is not inserted without its folder.
  if (nZlozka <= 0)
    return false;
  Pole("zlozka_ces").SetAsInteger(nZlozka);
  Pole("zlozka_ces_nazov").SetAsString(GetNazovZlozky(nZlozka));
  bResetStrom = true;
  return true;
}

bool TCES_VozidloZaznam::FAfterUpdate() {
  // A new vehicle's folder already got its name in FBeforeUpdate; an update has to carry a changed
  // registration, serial or neponukat over to it.
  if (sMode == QLatin1String("U")) {
    if (!UpdateZlozka(Pole("zlozka_ces").AsInteger(), NazovZlozky(), sMaska, Hodnota("neponukat")))
      return false;
    bResetStrom = true;
  }
  if (Hodnota("preddef") != QLatin1String("A"))
    return true;
  try {
    // The test on preddef leaves rows already marked 'N' untouched. The vehicle being saved is
    // excluded by its number, so it keeps its mark.
    Hlavicka.Connection()->Exec(
        QStringLiteral("UPDATE ksz.ces_vozidlo SET preddef = 'N' WHERE cislo_subjektu <> :cislo AND preddef <> 'N'"),
        {{QStringLiteral("cislo"), nCislo_subjektu}});
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri aktualizácií vozidla !"), e.Text()));
    return false;
  }
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TCES_VozidloForm, TCES_VozidloZaznam);
