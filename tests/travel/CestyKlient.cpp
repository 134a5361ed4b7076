/*
 * Prepares the records that a travel order refers to, adds legs to orders through the record class
 * without a form, and reads the stored result back as text. The constructor saves a vehicle, two
 * opposite routes and a purpose, and keeps their numbers; Pridaj uses the vehicle's folder and the
 * purpose for a new order. Riadky and Hlavicka query the database through the owner connection, so
 * they show what was saved and not what a record holds in memory.
 */
#include "travel/CestyKlient.h"

#include "system/core/numbers_dates/Currency.h"
#include "system/data/connection/SYS_Params.h"
#include "system/data/records/SYS_Zaznam.h"
#include "travel/CES_PrikazZaznam.h"

#include <gtest/gtest.h>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
// The parse result is dereferenced unchecked, so the text must be a valid number with a decimal
// point.
QVariant C(const char* s) { return CurrVar(*Currency::Parse(QLatin1StringView(s))); }
} // namespace

TCestyKlient::TCestyKlient() {
  // As an "AUV" the vehicle adds its flat rate to the fuel cost: 5.8 * 1.579 / 100 + 0.25 =
  // 0.341582, kept as 0.3416 per kilometre.
  nVozidlo = t.NovyZaznam(401, 405,
                          {{S("refer"), S("3")},          {S("nazov"), S("BA123XY")},    {S("typ_vozidla"), S("Octavia")},
                           {S("kod_auta"), S("AUV")},     {S("pausal"), C("0.25")},      {S("meno"), S("Novák Peter")},
                           {S("bydlisko"), S("Nitra")},   {S("odchod"), S("Nitra")},     {S("tempo"), C("70")},
                           {S("spotreba"), C("5.8")},     {S("cena"), C("1.579")},       {S("st1"), C("0")},
                           {S("st2"), C("8.30")},         {S("st3"), C("12.30")},        {S("st4"), C("18.40")},
                           {S("preddef"), S("A")}});
  // A constructor cannot use ASSERT_GT, which returns from the function, so a failed save is
  // reported and the setup goes on.
  EXPECT_GT(nVozidlo, 0) << t.Messages().toStdString();
  // The folder gets its number when the vehicle is saved, so it can only be read afterwards.
  nZlozka = Owner(S("SELECT zlozka_ces FROM ksz.ces_vozidlo WHERE cislo_subjektu = :v"), {{S("v"), nVozidlo}}).toInt();
  nNitraBa = Trasa(S("1"), S("Nitra"), S("Bratislava"), "92");
  nBaNitra = Trasa(S("2"), S("Bratislava"), S("Nitra"), "92");
  nUcel = t.NovyZaznam(402, 402, {{S("refer"), S("1")}, {S("nazov"), S("Rokovanie")},
                                  {S("plny_nazov"), S("Rokovanie s dodávateľom")}});
  EXPECT_GT(nUcel, 0) << t.Messages().toStdString();
  // Leaves a test with only the messages of its own steps.
  t.prompter.aMessages.clear();
}

int TCestyKlient::Trasa(const QString& sRefer, const QString& sOdkial, const QString& sKam, const char* sKm) {
  return t.NovyZaznam(400, 404, {{S("refer"), sRefer}, {S("odchod"), sOdkial}, {S("prichod"), sKam}, {S("km"), C(sKm)}});
}

QStringList TCestyKlient::Riadky(int n) {
  // concat_ws leaves out NULL parts, so a leg without a date starts with its places, and the LEFT
  // JOIN keeps a row that has no route. The casts fix the decimals: 92 km reads "92.0".
  const TSYS_Result r = t.owner.Exec(
      S("SELECT concat_ws(' ', to_char(p.datum, 'DD.MM.YYYY'), v.odchod || '>' || v.prichod, p.cas_o || '-' || p.cas_p, "
        "p.km::numeric(10,1), p.cestovne::numeric(10,2), p.stravne::numeric(10,2), p.noclazne::numeric(10,2), "
        "p.spolu::numeric(10,2), p.upravene::numeric(10,2)) FROM ksz.ces_cesty_polozka p "
        "LEFT JOIN ksz.ces_vzdialenosti v ON v.cislo_subjektu = p.kod_cesty WHERE p.cislo_subjektu = :n ORDER BY p.riadok"),
      {{S("n"), n}});
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << r.AsString(i, 0);
  return a;
}

QString TCestyKlient::Hlavicka(int n) {
  return Owner(S("SELECT concat_ws('|', to_char(datum_zac, 'DD.MM.YYYY'), miesto_rok, ucet_text) "
                 "FROM ksz.ces_cesty_hlavicka WHERE cislo_subjektu = :n"),
               {{S("n"), n}})
      .toString();
}

int TCestyKlient::Pridaj(int nPrikaz, const TNoha& noha) {
  std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TCES_PrikazZaznam::nTrieda);
  // The cast is unchecked and relies on the factory building this record type for nTrieda.
  auto& z = static_cast<TCES_PrikazZaznam&>(*p);
  // A positive nPrikaz loads that order; anything else starts a new one in the vehicle's folder.
  if (nPrikaz > 0 ? !z.FRetrieve(nPrikaz) : !z.FReset(nZlozka))
    return 0;
  // An existing order keeps its own purpose and account text.
  if (nPrikaz <= 0) {
    z.Pole("ucel_cesty").SetAsInteger(nUcel);
    z.Pole("ucet_text").SetAsString(S("Rokovanie s dodávateľom"));
  }
  // The new row must exist before PoleRiadku can fill it.
  if (!z.FResetPolozka())
    return 0;
  z.PoleRiadku("kod_cesty").SetAsInteger(noha.nCesta);
  for (const char* s : {"odchod", "prichod"})
    z.PoleRiadku(s).SetAsString(
        Owner(S("SELECT %1 FROM ksz.ces_vzdialenosti WHERE cislo_subjektu = :c").arg(S(s)), {{S("c"), noha.nCesta}})
            .toString());
  const TSYS_Result km = t.owner.Exec(S("SELECT km FROM ksz.ces_vzdialenosti WHERE cislo_subjektu = :c"),
                                      {{S("c"), noha.nCesta}});
  // An unknown route gives no row, and the leg then gets a default Currency.
  z.PoleRiadku("km").SetAsCurrency(km.RowCount() > 0 ? km.AsCurrency(0, 0) : Currency());
  if (noha.dDatum.isValid())
    z.PoleRiadku("datum").SetAsDate(noha.dDatum);
  else
    z.PoleRiadku("datum").Clear();
  z.PoleRiadku("cas_o").SetAsString(noha.sOdchod);
  z.PoleRiadku("cas_p").SetAsString(noha.sPrichod);
  // The returned number can be passed back as nPrikaz to add the next leg to the same order; 0
  // means that nothing was saved.
  return z.FUpdate(true) ? z.nCislo_subjektu : 0;
}
