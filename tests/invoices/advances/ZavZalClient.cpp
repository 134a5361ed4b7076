/*
 * Extends the test database of TEpohClient with supplier data and drives received advance invoices
 * through TUCT_EZavZalZaznam. The constructor writes the partners first and keeps their subject
 * numbers, which the header and payment helpers then use. A document is entered as header,
 * optional changes and one save per line; Uhrada pairs a payment with the saved number, and Stav
 * reads the stored result back by SQL.
 */
#include "ZavZalClient.h"

#include "invoices/advances/UCT_EZavZalZaznam.h"
#include "system/data/records/SYS_RecordRoutines.h"

TZavZalClient::TZavZalClient(bool bPrvyRok) : TEpohClient(bPrvyRok) {
  nBanka1100 = GetCisloSubjektu(QStringLiteral("1100"), 10);
  nKS0558 = GetCisloSubjektu(QStringLiteral("0558"), 6);
  s.owner.Exec(QStringLiteral("UPDATE ksz.obchodni_partneri SET ucet = '2612345674', kod_banky = :b, iban = :i, ks = :k "
                              "WHERE cislo_subjektu = :p"),
               {{QStringLiteral("b"), nBanka1100}, {QStringLiteral("i"), QString::fromLatin1(sIban)},
                {QStringLiteral("k"), nKS0558}, {QStringLiteral("p"), nPartner}});
  nPartner2 = Zaznam(11, QStringLiteral("P0002"));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, ico, dni_splatnosti) VALUES (:p, '87654321', 7)"),
               {{QStringLiteral("p"), nPartner2}});
}

void TZavZalClient::Hlavicka(TUCT_EZavZalZaznam& z, int nDodavatel) {
  z.VyberPartnera(nDodavatel > 0 ? nDodavatel : nPartner);
  z.Pole("NAZOV").SetAsString(QStringLiteral("Záloha na materiál"));
  z.Pole("PARZNAK").SetAsString(QStringLiteral("2026060001"));
  for (const char* s : {"D_DODANIA", "D_VYHOTOVENIA", "D_EVIDENCIE", "DATUM_KURZU"})
    z.Pole(s).SetAsDate(QDate(2026, 6, 10));
  // Set after the partner, so the due date stays 14 days after the document date (10 to 24 June)
  // whatever the partner's 30-day term would give.
  z.Pole("D_SPLATNOSTI").SetAsDate(QDate(2026, 6, 24));
}

void TZavZalClient::VCZK(TUCT_EZavZalZaznam& z, const char* sKurz) {
  z.VyberMenu(nCZK);
  z.Pole("DATUM_KURZU").SetAsDate(QDate(2026, 6, 10));
  z.Pole("KURZ").SetAsCurrency(Currency(QString::fromLatin1(sKurz)));
  z.Pole("POCET_MENY").SetAsCurrency(Currency(1));
}

bool TZavZalClient::Zalohova(TUCT_EZavZalZaznam& z, const QList<const char*>& aSumy,
                             const std::function<void(TUCT_EZavZalZaznam&)>& fHlavicka) {
  if (!z.FReset(nZlozkaZal))
    return false;
  Hlavicka(z);
  // Runs before the lines because a currency chosen here decides, through Cudzia(), which amount
  // column each line fills.
  if (fHlavicka)
    fHlavicka(z);
  for (const char* sSuma : aSumy) {
    if (!z.FResetPolozka())
      return false;
    z.Polozka.FieldByName(z.Cudzia() ? QStringLiteral("SUMA_R_CM") : QStringLiteral("SUMA_R"))
        .SetAsCurrency(Currency(QString::fromLatin1(sSuma)));
    if (!z.FUpdate(true))
      return false;
  }
  // With lines, the loop has already saved the header too; an empty list still needs this one save
  // of the header alone.
  return !aSumy.isEmpty() || z.FUpdate(true);
}

int TZavZalClient::Zalohova() {
  TUCT_EZavZalZaznam z;
  z.Vytvor();
  return Zalohova(z, {"200"}) ? z.nCislo_subjektu : 0;
}

bool TZavZalClient::Uhrada(int nDoklad, const char* sSuma) {
  const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(33);
  if (!p->FReset(32))
    return false;
  const QVariant vSuma = CurrVar(Currency(QString::fromLatin1(sSuma)));
  const QList<std::pair<const char*, QVariant>> aPolia{
      {"prv_doklad", Zaznam(30, QStringLiteral("BV%1").arg(nDoklad) + QString::fromLatin1(sSuma))},
      {"prv_riadok", 1}, {"partner", nPartner}, {"parznak", QStringLiteral("2026060001")},
      {"datum_uhrady", QDate(2026, 6, 20)}, {"mena", nEUR}, {"suma", vSuma}, {"suma_cm", vSuma},
      {"typ", QStringLiteral("U")}, {"parovy", nDoklad}};
  for (const auto& [sPole, v] : aPolia)
    p->Pole(sPole).SetValue(v);
  return p->FUpdate(true);
}

QString TZavZalClient::Stav(int nDoklad) {
  // concat_ws skips NULLs, so an empty column shortens the text instead of leaving a gap.
  return Text(QStringLiteral("SELECT concat_ws(' ', typ, stav, fakt_suma::numeric(19,2), suma::numeric(19,2), "
                             "neuhr_suma::numeric(19,2), neuhr_suma_cm::numeric(19,2), (SELECT count(*) FROM "
                             "ksz.suma_dph WHERE prv_doklad = :d)) FROM ksz.zavazky_hlavicka WHERE cislo_subjektu = :d"),
              nDoklad);
}
