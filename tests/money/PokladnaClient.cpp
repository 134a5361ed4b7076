/*
 * Prepares two cash desks and an input VAT code, then makes cash documents through their record
 * object. Doklad starts a document and sets its header, and Riadok adds one unsaved line. Uloz
 * joins both with the saving and returns the record number that Sumy and Riadky read by. The
 * folders the constructor reads back from the desks decide which desk a document belongs to.
 */
#include "money/PokladnaClient.h"

#include "money/cash/UCT_PokladnaZaznam.h"

TPokladnaClient::TPokladnaClient() : TEpohClient(false) {
  const auto pokladna = [this](const char* sRefer, const char* sNazov, int nMena, const char* sTM, const char* sCM) {
    return s.NovyZaznam(19, 21,
                        {{QStringLiteral("refer"), QString::fromLatin1(sRefer)},
                         {QStringLiteral("nazov"), QString::fromUtf8(sNazov)},
                         {QStringLiteral("datum"), QDate(2026, 1, 1)},
                         {QStringLiteral("miesto"), QStringLiteral("Nitra")},
                         {QStringLiteral("mena"), nMena},
                         {QStringLiteral("poc_stav_tm"), QVariant::fromValue(Currency(QString::fromLatin1(sTM)))},
                         {QStringLiteral("poc_stav_cm"), QVariant::fromValue(Currency(QString::fromLatin1(sCM)))}});
  };
  nPokladnaEUR = pokladna("01", "Hlavná", nEUR, "500", "500");
  // The two balances agree at the rate of 25 that Doklad sets: 2500 CZK / 25 = 100 euro.
  nPokladnaCZK = pokladna("02", "Korunová", nCZK, "100", "2500");
  const auto zlozka = [this](int nPokladna) {
    return s.owner.Value(QStringLiteral("SELECT zlozka_pk FROM ksz.pokladne WHERE cislo_subjektu = :p"),
                         {{QStringLiteral("p"), nPokladna}})
        .toInt();
  };
  // The folder isn't given to NovyZaznam but read from the stored desk, so both desks must be
  // saved before this.
  nZlozkaEUR = zlozka(nPokladnaEUR);
  nZlozkaCZK = zlozka(nPokladnaCZK);
  // An input VAT code of 20 % beside the client's output code.
  const int nUcetDPH = s.Ucet(QStringLiteral("343021"), 2025);
  // The register row gives the number that the header and the line below are keyed by, so it is
  // made first. The line is valid from 2025-01-01, which covers the June 2026 documents.
  nKodVST20 = Zaznam(26, QStringLiteral("921"));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_hlavicka (cislo_subjektu, strana) VALUES (:c, 'VST')"),
               {{QStringLiteral("c"), nKodVST20}});
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, sadzba, ucet) "
                              "VALUES (:c, 1, '2025-01-01', 20, :u)"),
               {{QStringLiteral("c"), nKodVST20}, {QStringLiteral("u"), nUcetDPH}});
}

bool TPokladnaClient::Doklad(TUCT_PokladnaZaznam& z, int nZlozka, const char* sTyp) {
  z.Vytvor();
  if (!z.FReset(nZlozka))
    return false;
  z.Pole("NAZOV").SetAsString(QStringLiteral("Hotovosť"));
  z.Pole("TYP").SetAsString(QString::fromLatin1(sTyp));
  if (z.Cudzia()) {
    z.Pole("DATUM_KURZU").SetAsDate(QDate(2026, 6, 15));
    z.Pole("KURZ").SetAsCurrency(Currency(25));
  }
  return true;
}

bool TPokladnaClient::Riadok(TUCT_PokladnaZaznam& z, const TRiadok& r) {
  if (!z.FResetPolozka())
    return false;
  const auto pole = [&z](const char* sPole) -> TSYS_Field& { return z.Polozka.FieldByName(QString::fromLatin1(sPole)); };
  pole("OPERACIA").SetAsString(QString::fromLatin1(r.sOperacia));
  // The amount is in the document's own currency, so only one of the two columns is set here:
  // "100" on a koruna document goes to SUMA_R_CM.
  pole(z.Cudzia() ? "SUMA_R_CM" : "SUMA_R").SetAsCurrency(Currency(QString::fromLatin1(r.sSuma)));
  pole("PARZNAK").SetAsString(QString::fromLatin1(r.sParznak));
  if (r.bDPH) {
    // The code follows the direction of the whole document, not the sign in OPERACIA, and only an
    // expenditure also gets an ODSEK.
    pole("SADZBA").SetAsInteger(z.Prijmovy() ? nKod20 : nKodVST20);
    if (!z.Prijmovy())
      pole("ODSEK").SetAsString(QStringLiteral("1"));
  }
  return true;
}

int TPokladnaClient::Uloz(int nZlozka, const char* sTyp, const QList<TRiadok>& aRiadky) {
  TUCT_PokladnaZaznam z;
  if (!Doklad(z, nZlozka, sTyp))
    return 0;
  // Each line is saved before the next one is started. If a later line is refused the result is 0,
  // although the earlier lines have already been saved.
  for (const TRiadok& r : aRiadky)
    if (!Riadok(z, r) || !z.FUpdate(true))
      return 0;
  // With lines, the loop has saved everything and no further update runs. An empty list skips the
  // loop, so the header alone is saved here.
  return aRiadky.isEmpty() && !z.FUpdate(true) ? 0 : z.nCislo_subjektu;
}

QString TPokladnaClient::Sumy(int nDoklad) {
  return Text(QStringLiteral("SELECT concat_ws('|', suma_dokl::numeric(19,2), suma_dokl_cm::numeric(19,2)) "
                             "FROM ksz.pokladnicne_doklady_hlavicka WHERE cislo_subjektu = :d"),
              nDoklad);
}

QStringList TPokladnaClient::Riadky(int nDoklad) {
  // concat_ws leaves nulls out, so a line whose text_r is null gives one field fewer. A full line
  // reads like 1|Tržba|+|25.00|25.00.
  const TSYS_Result r = s.owner.Exec(
      QStringLiteral("SELECT concat_ws('|', riadok, text_r, operacia, suma_r::numeric(19,2), suma_r_cm::numeric(19,2)) "
                     "FROM ksz.pokladnicne_doklady_polozka WHERE cislo_subjektu = :d ORDER BY riadok"),
      {{QStringLiteral("d"), nDoklad}});
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << r.AsString(i, 0);
  return a;
}
