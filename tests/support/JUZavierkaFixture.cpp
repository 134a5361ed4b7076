/*
 * Seeds a client with a small set of single-entry books for 2025, between a closed 2024 and an
 * open 2026, and offers the helpers that write each kind of row. Every helper that creates a
 * record first gets a number from Zaznam and then uses it as the key in its own table. The amounts
 * are chosen to agree across the day-book, bank, cash and opening balances, so changing one
 * usually means changing its counterpart. PocStav reads the opening balances of a year back as one
 * line of text.
 */
#include "support/JUZavierkaFixture.h"

#include "system/core/numbers_dates/Currency.h"
#include "system/core/runtime/SYS_Global.h"

namespace {

// Folders of the fixture's own rows: asset cards and their rows, bank accounts and
// statements, cash desks and documents, invoices and payments.
constexpr int nZlozkaMajetku = 9501, nZlozkaOdpisov = 9502, nZlozkaUctov = 9503, nZlozkaVypisov = 9504,
              nZlozkaPokladne = 9505, nZlozkaFaktur = 9506, nZlozkaUhrad = 9507;

// Wraps an amount given as decimal text in a Currency, so that it can be bound to a query.
QVariant C(const QString& s) { return QVariant::fromValue(Currency(s)); }

} // namespace

TJUZavierkaFixture::TJUZavierkaFixture() {
  SYS_Global->sRok = QStringLiteral("2025");
  // The rows of the years concerned are deleted before they are inserted, so these values hold
  // whatever the client already had. The opening balances of 2026 start as NULL, in contrast to
  // 2025 with 500 in peniaz_ps, 2000 in banka_ps and 12000 in zp_ps.
  s.AsOwner(QStringLiteral(
      "INSERT INTO ksz.zlozky (cislo_zlozky, nazov) VALUES (9501, 'Karty majetku'), (9502, 'Odpisy'), "
      "(9503, 'Účty'), (9504, 'Výpisy'), (9505, 'Pokladňa'), (9506, 'Faktúry'), (9507, 'Úhrady');"
      "DELETE FROM ksz.uzavierky WHERE rok IN (2024, 2025, 2026);"
      "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2024, 'A', 'N', '99'), "
      "(2025, 'N', 'A', '0'), (2026, 'N', 'A', '0');"
      "DELETE FROM ksz.lokal_param WHERE rok IN (2025, 2026);"
      "INSERT INTO ksz.lokal_param (rok, danove_obdobie) VALUES (2025, '013'), (2026, '001');"
      "DELETE FROM ksz.ju_pocstav WHERE rok IN (2025, 2026);"
      "INSERT INTO ksz.ju_pocstav (rok, peniaz_ps, banka_ps, zp_ps, uplatnit_odp) VALUES (2025, 500, 2000, 12000, 'N'), "
      "(2026, NULL, NULL, NULL, 'N');"
      "DELETE FROM ksz.firma WHERE rok = 2025;"
      "INSERT INTO ksz.firma (rok, firma_nazov, ico, dic, ulica, cislo, psc, obec) "
      "VALUES (2025, 'Alfa & syn', '12 345 678', '2020123456', 'Hlavná', '1', '81101', 'Bratislava');"
      "UPDATE ksz.global_param SET param_value = '2025' WHERE param_name = 'uctovny_rok'"));
  // The kinds come before the day-book rows, which store their record numbers.
  nPrijem01 = Druh(50, QStringLiteral("P01"), QStringLiteral("01"));
  nPrijem02 = Druh(50, QStringLiteral("P02"), QStringLiteral("02"));
  nVydaj05 = Druh(51, QStringLiteral("V05"), QStringLiteral("05"));
  nVydaj06 = Druh(51, QStringLiteral("V06"), QStringLiteral("06"));
  // For 2025 these rows add up to 11749.90 in pcel (10250.40 under kind P01, 1499.50 under P02)
  // and 4050.99 in vcel (3200.49 and 850.50). The third row has neither a cash nor a bank amount.
  // The last one belongs to 2024 and stays outside the sums of 2025.
  Riadok(2025, QDate(2025, 3, 1), nPrijem01, QStringLiteral("pcel=9000,pban=9000"));
  Riadok(2025, QDate(2025, 4, 1), nPrijem01, QStringLiteral("pcel=1250.40,phot=1200.50"));
  Riadok(2025, QDate(2025, 5, 1), nPrijem02, QStringLiteral("pcel=1499.50"));
  Riadok(2025, QDate(2025, 6, 1), nVydaj05, QStringLiteral("vcel=3200.49,vban=3500.49"));
  Riadok(2025, QDate(2025, 7, 1), nVydaj06, QStringLiteral("vcel=850.50,vhot=800"));
  Riadok(2024, QDate(2024, 7, 1), nPrijem01, QStringLiteral("pcel=777,phot=777"));

  // Year 0 leaves both records without a year. Their opening states below, 2000 and 500, repeat
  // banka_ps and peniaz_ps of 2025.
  const int nUcet = Zaznam(nZlozkaUctov, 0), nPokladna = Zaznam(nZlozkaUctov, 0);
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.bankove_ucty (cislo_subjektu, zlozka_bv, poc_stav_tm, poc_stav_cm) "
                              "VALUES (:u, 9504, 2000, 2000)"),
               {{QStringLiteral("u"), nUcet}});
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.pokladne (cislo_subjektu, zlozka_pk, poc_stav_tm, poc_stav_cm) "
                              "VALUES (:k, 9505, 500, 500)"),
               {{QStringLiteral("k"), nPokladna}});
  // One statement carries the whole bank movement of the day-book, pban 9000 and vban 3500.49, so
  // the account ends at 2000 + 9000 - 3500.49 = 7499.51.
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.bankove_vypisy_hlavicka (cislo_subjektu, ucet, datum, prijem, vydaj, "
                              "prijem_cm, vydaj_cm) VALUES (:v, :u, '2025-06-30', 9000, 3500.49, 9000, 3500.49)"),
               {{QStringLiteral("v"), Zaznam(nZlozkaVypisov, 2025)}, {QStringLiteral("u"), nUcet}});
  // The two documents match phot 1200.50 and vhot 800 of 2025, which takes the cash desk from 500
  // to 900.50.
  for (const auto& [sTyp, sSuma] : {std::pair{"P", "1200.50"}, std::pair{"V", "800"}})
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.pokladnicne_doklady_hlavicka (cislo_subjektu, pokladna, typ, suma_dokl, "
                                "suma_dokl_cm, rok) VALUES (:d, :k, :t, :s, :s, 2025)"),
                 {{QStringLiteral("d"), Zaznam(nZlozkaPokladne, 2025)},
                  {QStringLiteral("k"), nPokladna},
                  {QStringLiteral("t"), QString::fromLatin1(sTyp)},
                  {QStringLiteral("s"), C(QString::fromLatin1(sSuma))}});

  // The invoice of 1000 has 600 unpaid after a payment of 400 made in January 2026. At the end of
  // 2025 the full 1000 was therefore still open: 600 + 400.
  Uhrada(Faktura(true, QStringLiteral("F"), QDate(2025, 12, 20), QStringLiteral("1000"), QStringLiteral("600")),
         QDate(2026, 1, 10), QStringLiteral("400"));
  Faktura(false, QStringLiteral("F"), QDate(2025, 11, 5), QStringLiteral("300"), QStringLiteral("300"));
  // After the depreciation of 2024 the card stands at 12000 - 1666.70 = 10333.30, and after that
  // of 2025 at 8333.30.
  nKartaMajetku = Karta(2024, QStringLiteral("12000"), {}, QStringLiteral("2024=1666.70,2025=2000"));

  nKartaTovaru = Zaznam(55, 2025, QStringLiteral("000001"), QStringLiteral("Tovar"));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_karty_hlavicka (cislo_subjektu, skladpol, mj, datum, cena_ps, stav_ps, "
                              "cena_ks, stav_ks) VALUES (:k, '9100000001', 'ks', '2025-01-01', 1.25, 8, 1.5, 10)"),
               {{QStringLiteral("k"), nKartaTovaru}});
  // The rows follow from the opening state of 8 pieces at 1.25. Adding 4 at 1.6 gives 12 pieces
  // worth 16.40, or 1.3667 each, the price at which 5 then leave. Adding 3 brings the 7 left to
  // 10, and the last row changes no quantity. The card's stav_ks 10 and cena_ks 1.5 must agree
  // with that end.
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_karty_polozka (cislo_subjektu, riadok, datpoh, text_r, druhpoh, jedcena, "
                              "kusy, zostatok) VALUES (:k, 1, '2025-02-01', 'Príjem', 'P', 1.6, 4, 12), "
                              "(:k, 2, '2025-03-01', 'Výdaj', 'V', 1.3667, 5, 7), "
                              "(:k, 3, '2025-04-01', 'Príjem', 'P', 1.5, 3, 10), "
                              "(:k, 4, '2025-05-01', 'Precenenie', 'C', 1.5, 0, 10)"),
               {{QStringLiteral("k"), nKartaTovaru}});
}

// Inserts the common row that the other tables hang on and returns its generated number. Year 0
// stands for no year and is stored as NULL.
int TJUZavierkaFixture::Zaznam(int nZlozka, int nRok, const QString& sRefer, const QString& sNazov) {
  return s.owner
      .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                            "VALUES (:z, :r, :refer, :nazov, 0, 0) RETURNING cislo_subjektu"),
             {{QStringLiteral("z"), nZlozka},
              {QStringLiteral("r"), nRok == 0 ? QVariant() : QVariant(nRok)},
              {QStringLiteral("refer"), sRefer},
              {QStringLiteral("nazov"), sNazov}})
      .toInt();
}

// Writes a day-book row without amounts first and then fills the columns named in sSumy one by
// one: "pcel=9000,pban=9000" runs two updates. Columns not named keep what the insert gave them.
int TJUZavierkaFixture::Riadok(int nRok, const QDate& dDatum, int nDruh, const QString& sSumy) {
  const int n = Zaznam(53, nRok, QStringLiteral("D"), QStringLiteral("Riadok"));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_dennik (cislo_subjektu, datum, prv_doklad, prv_riadok, druhpv) "
                              "VALUES (:n, :d, 0, 1, :druh)"),
               {{QStringLiteral("n"), n}, {QStringLiteral("d"), dDatum}, {QStringLiteral("druh"), nDruh}});
  for (const QString& sSuma : sSumy.split(u',', Qt::SkipEmptyParts)) {
    // Each part must have the form column=amount, since a[1] is read without a check. An empty
    // list never gets here, because empty parts are skipped.
    const QStringList a = sSuma.split(u'=');
    // The column is one of the fixture's own names.
    s.owner.Exec(QStringLiteral("UPDATE ksz.ju_dennik SET %1 = :s WHERE cislo_subjektu = :n").arg(a[0]),
                 {{QStringLiteral("s"), C(a[1])}, {QStringLiteral("n"), n}});
  }
  return n;
}

// The folder decides the type: 50 gives "P", any other folder "V". sRiadok goes to riadvyk, so
// kind P01 is tied to "01". Kinds have no year.
int TJUZavierkaFixture::Druh(int nZlozka, const QString& sKod, const QString& sRiadok) {
  const int n = Zaznam(nZlozka, 0, sKod, QStringLiteral("Druh ") + sKod);
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_druhpv (cislo_subjektu, riadvyk, typ) VALUES (:n, :r, :t)"),
               {{QStringLiteral("n"), n},
                {QStringLiteral("r"), sRiadok},
                {QStringLiteral("t"), nZlozka == 50 ? QStringLiteral("P") : QStringLiteral("V")}});
  return n;
}

int TJUZavierkaFixture::Karta(int nRok, const QString& sCena, const QDate& dVyr, const QString& sOdpisy) {
  const int n = Zaznam(nZlozkaMajetku, nRok, QStringLiteral("M"), QStringLiteral("Stroj"));
  // A null dVyr is stored as NULL, which is how the constructor's card is written.
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.maj_karty (cislo_subjektu, d_vst_cena, datum_vyr) VALUES (:n, :c, :v)"),
               {{QStringLiteral("n"), n}, {QStringLiteral("c"), C(sCena)}, {QStringLiteral("v"), dVyr.isNull() ? QVariant() : QVariant(dVyr)}});
  for (const QString& sOdpis : sOdpisy.split(u',', Qt::SkipEmptyParts)) {
    const QStringList a = sOdpis.split(u'=');
    // Each depreciation is a record of its own, filed under its year and pointing at the card
    // through karta: "2024=1666.70" gives rok_vypoctu 2024 and odpis 1666.70.
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.maj_odpisy (cislo_subjektu, karta, rok_vypoctu, odpis) "
                                "VALUES (:o, :n, :r, :s)"),
                 {{QStringLiteral("o"), Zaznam(nZlozkaOdpisov, a[0].toInt())},
                  {QStringLiteral("n"), n},
                  {QStringLiteral("r"), a[0].toInt()},
                  {QStringLiteral("s"), C(a[1])}});
  }
  return n;
}

int TJUZavierkaFixture::Faktura(bool bPohladavka, const QString& sTyp, const QDate& dDatum, const QString& sSuma,
                                const QString& sNeuhradene) {
  const int n = Zaznam(nZlozkaFaktur, dDatum.year());
  // Claims and liabilities differ in the table and in the date column. Identifiers cannot be bound
  // as parameters, so they are put into the text from fixed literals, while the values stay bound.
  s.owner.Exec(QStringLiteral("INSERT INTO %1 (cislo_subjektu, typ, %2, suma, neuhr_suma) VALUES (:n, :t, :d, :s, :u)")
                   .arg(bPohladavka ? QStringLiteral("ksz.pohladavky_hlavicka") : QStringLiteral("ksz.zavazky_hlavicka"),
                        bPohladavka ? QStringLiteral("d_vyhotovenia") : QStringLiteral("d_evidencie")),
               {{QStringLiteral("n"), n},
                {QStringLiteral("t"), sTyp},
                {QStringLiteral("d"), dDatum},
                {QStringLiteral("s"), C(sSuma)},
                {QStringLiteral("u"), C(sNeuhradene)}});
  return n;
}

// The payment is linked to its invoice through parovy and names itself as its source document, as
// :n fills both cislo_subjektu and prv_doklad. Its record takes the year of the payment date, so
// one of January 2026 falls into 2026 even for an invoice of 2025.
void TJUZavierkaFixture::Uhrada(int nFaktura, const QDate& dDatum, const QString& sSuma, const QString& sKurzRoz) {
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.uhrady (cislo_subjektu, prv_doklad, prv_riadok, suma, kurz_roz, parovy, "
                              "datum_uhrady) VALUES (:n, :n, 1, :s, :k, :f, :d)"),
               {{QStringLiteral("n"), Zaznam(nZlozkaUhrad, dDatum.year())},
                {QStringLiteral("s"), C(sSuma)},
                {QStringLiteral("k"), C(sKurzRoz)},
                {QStringLiteral("f"), nFaktura},
                {QStringLiteral("d"), dDatum}});
}

QString TJUZavierkaFixture::PocStav(int nRok) {
  QStringList a;
  for (const char* s : {"peniaz_ps", "banka_ps", "pohlad_ps", "prieb_ps", "zp_ps", "zas_ps", "opasiv_ps", "zavaz_ps",
                        "uver_ps", "maj_ps"})
    a << QStringLiteral("coalesce(round(%1, 2)::text, '-')").arg(QLatin1String(s));
  // The columns are the fixture's own names.
  return s.owner
      .Value(QStringLiteral("SELECT concat_ws('|', %1) FROM ksz.ju_pocstav WHERE rok = :r").arg(a.join(u',')),
             {{QStringLiteral("r"), nRok}})
      .toString();
}
