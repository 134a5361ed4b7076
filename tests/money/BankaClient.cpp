/*
 * Prepares two bank accounts and fills statements field by field in a record object the caller
 * owns. The constructor creates the accounts and reads back the statement folder of each, which is
 * what Vypis takes. Vypis starts a statement and sets its header, then Riadok adds one line per
 * call. Neither of them saves, so the caller must do that before Sumy can read the totals.
 */
#include "money/BankaClient.h"

#include "money/bank/UCT_BankaZaznam.h"

TBankaClient::TBankaClient() : TEpohClient(false) {
  const auto ucet = [this](const char* sRefer, const char* sNazov, int nMena, const char* sTM, const char* sCM) {
    const int n = s.NovyZaznam(20, 14,
                               {{QStringLiteral("refer"), QString::fromLatin1(sRefer)},
                                {QStringLiteral("nazov"), QString::fromUtf8(sNazov)},
                                {QStringLiteral("datum"), QDate(2026, 1, 1)},
                                {QStringLiteral("iban"), QStringLiteral("SK3112000000198742637541")},
                                {QStringLiteral("mena"), nMena},
                                {QStringLiteral("poc_stav_tm"), QVariant::fromValue(Currency(QString::fromLatin1(sTM)))},
                                {QStringLiteral("poc_stav_cm"), QVariant::fromValue(Currency(QString::fromLatin1(sCM)))}});
    return n;
  };
  nUcetEUR = ucet("01", "Hlavný", nEUR, "1000", "1000");
  // Both balances fit the rate of 25 that Vypis uses: 25000 CZK / 25 = 1000 euro.
  nUcetCZK = ucet("02", "Korunový", nCZK, "1000", "25000");
  const auto zlozka = [this](int nUcet) {
    return s.owner.Value(QStringLiteral("SELECT zlozka_bv FROM ksz.bankove_ucty WHERE cislo_subjektu = :u"),
                         {{QStringLiteral("u"), nUcet}})
        .toInt();
  };
  // The folder number is not passed to NovyZaznam but read from the stored account, so the
  // accounts have to be saved first.
  nZlozkaEUR = zlozka(nUcetEUR);
  nZlozkaCZK = zlozka(nUcetCZK);
}

bool TBankaClient::Vypis(TUCT_BankaZaznam& z, int nZlozka, const QDate& dDatum) {
  z.Vytvor();
  if (!z.FReset(nZlozka))
    return false;
  z.Pole("NAZOV").SetAsString(QStringLiteral("Výpis za jún"));
  z.Pole("DATUM").SetAsDate(dDatum);
  // Only a foreign statement gets a rate; a euro one keeps what the reset gave it.
  if (z.Cudzia()) {
    z.Pole("DATUM_KURZU").SetAsDate(dDatum);
    z.Pole("KURZ").SetAsCurrency(Currency(25));
  }
  return true;
}

bool TBankaClient::Riadok(TUCT_BankaZaznam& z, const TRiadok& r) {
  if (!z.FResetPolozka())
    return false;
  const auto pole = [&z](const char* sPole) -> TSYS_Field& { return z.Polozka.FieldByName(QString::fromLatin1(sPole)); };
  pole("DATUM_O").SetAsDate(r.dDatum);
  pole("OPERACIA").SetAsString(QString::fromLatin1(r.sOperacia));
  // The amount goes to the column of the statement's own currency, so "100" on a koruna statement
  // is 100 CZK in SUMA_R_CM.
  pole(z.Cudzia() ? "SUMA_R_CM" : "SUMA_R").SetAsCurrency(Currency(QString::fromLatin1(r.sSuma)));
  pole("PARZNAK").SetAsString(QString::fromLatin1(r.sParznak));
  pole("PARTNER").SetAsInteger(r.bPartner ? nPartner : 0);
  return true;
}

QString TBankaClient::Sumy(int nVypis) {
  return Text(QStringLiteral("SELECT concat_ws('|', prijem::numeric(19,2), vydaj::numeric(19,2), prijem_cm::numeric(19,2), "
                             "vydaj_cm::numeric(19,2)) FROM ksz.bankove_vypisy_hlavicka WHERE cislo_subjektu = :d"),
              nVypis);
}
