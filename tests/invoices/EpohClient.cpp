/*
 * Sets up a firm with its VAT code, partner, bank account, currencies and rounding template by
 * SQL, then enters issued invoices and advances through their records. Faktura starts the
 * document, fills the header through Hlavicka and adds lines through Riadok, which can also be
 * called alone on an open invoice. The record numbers kept by the constructor tie these steps
 * together, and Invarianty compares the stored header with its lines, VAT records and payments.
 */
#include "invoices/EpohClient.h"

#include "invoices/issued/UCT_EpohZaznam.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/forms/SYS_BaseForm.h"

TEpohClient::TEpohClient(bool bPrvyRok) {
  SYS_Global->sUctMes = QStringLiteral("0");
  SYS_Global->SetCurDate(QDate(2026, 6, 15));
  s.OtvorenyRokSModulom();
  s.AsOwner(QStringLiteral("UPDATE ksz.lokal_param SET mesacny_platca = 'A', danove_obdobie = '006', "
                           "zaokruhlenie_faktur = '021' WHERE rok = 2026"));
  // The year 2025 may already have its row in uzavierky; ON CONFLICT then keeps that row as it is
  // instead of failing the whole setup.
  if (!bPrvyRok)
    s.AsOwner(QStringLiteral("INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie) VALUES (2025, 'A', '013');"
                             "INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2025, 'A') ON CONFLICT DO NOTHING"));
  nEUR = SYS_Global->GetHlavnaMenaID();
  nCZK = Zaznam(15, QStringLiteral("CZK"));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.cudzie_meny (cislo_subjektu, mnozstvo) VALUES (:m, 1)"),
               {{QStringLiteral("m"), nCZK}});
  const int nUcetDPH = s.Ucet(QStringLiteral("343020"), 2025);
  nKod20 = Zaznam(26, QStringLiteral("920"));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_hlavicka (cislo_subjektu, strana) VALUES (:c, 'VYS')"),
               {{QStringLiteral("c"), nKod20}});
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, sadzba, ucet) "
                              "VALUES (:c, 1, '2025-01-01', 20, :u)"),
               {{QStringLiteral("c"), nKod20}, {QStringLiteral("u"), nUcetDPH}});
  nPartner = Zaznam(11, QStringLiteral("P0001"));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, ico, dic, icdph, dni_splatnosti) "
                              "VALUES (:p, '12345678', '2020123456', 'SK2020123456', 30)"),
               {{QStringLiteral("p"), nPartner}});
  // Typed in lower case, as an old card may hold it.
  nBanka = Zaznam(14, QStringLiteral("BU1"));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.bankove_ucty (cislo_subjektu, mena, iban, swift, preddef) "
                              "VALUES (:b, :m, 'sk3111000000002612345678', 'tatrskbx', 'A')"),
               {{QStringLiteral("b"), nBanka}, {QStringLiteral("m"), nEUR}});
  nKontZaokr = Zaznam(18, QStringLiteral("KZAOKR"));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_hlavicka (cislo_subjektu) VALUES (:k)"),
               {{QStringLiteral("k"), nKontZaokr}});
  // The row of common accounts for 2026 may exist already, in which case only its rounding
  // template is replaced. The template needs its number first, so its two inserts come before
  // this.
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.spolocne_ucty (rok, kont_zaokr) VALUES (2026, :k) "
                              "ON CONFLICT (rok) DO UPDATE SET kont_zaokr = excluded.kont_zaokr"),
               {{QStringLiteral("k"), nKontZaokr}});
  s.AsOwner(QStringLiteral("INSERT INTO ksz.firma (rok, firma_nazov) VALUES (2026, 'Vzorová firma s.r.o.') "
                           "ON CONFLICT (rok) DO UPDATE SET firma_nazov = excluded.firma_nazov"));
}

int TEpohClient::Zaznam(int nZlozka, const QString& sRefer, int nRok) {
  return s.owner
      .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, "
                            "zmenil) VALUES (:zlozka, :rok, :refer, :refer, localtimestamp, localtimestamp, 0, 0) "
                            "RETURNING cislo_subjektu"),
             {{QStringLiteral("zlozka"), nZlozka}, {QStringLiteral("rok"), nRok}, {QStringLiteral("refer"), sRefer}})
      .toInt();
}

// Replaces the setting '021' written by the constructor, for 2026 alone. The string is stored as
// given, without a check of its form.
void TEpohClient::Zaokruhlovanie(const char* sNastavenie) {
  s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET zaokruhlenie_faktur = :z WHERE rok = 2026"),
               {{QStringLiteral("z"), QString::fromLatin1(sNastavenie)}});
}

void TEpohClient::Hlavicka(TUCT_EpohZaznam& z) {
  z.VyberPartnera(nPartner);
  z.Pole("NAZOV").SetAsString(QStringLiteral("Predaj tovaru"));
  z.Pole("PARZNAK").SetAsString(QStringLiteral("2026060001"));
  for (const char* s : {"D_DODANIA", "D_VYHOTOVENIA", "D_EVIDENCIE", "DATUM_KURZU"})
    z.Pole(s).SetAsDate(QDate(2026, 6, 10));
}

// Call it after Hlavicka, for example from fHlavicka, and before any line: Riadok asks the invoice
// whether it is in a foreign currency to decide which amount column to fill. The rate is written
// after the currency is chosen, so sKurz is the value that stands.
void TEpohClient::VCZK(TUCT_EpohZaznam& z, const char* sKurz) {
  z.VyberMenu(nCZK);
  z.Pole("DATUM_KURZU").SetAsDate(QDate(2026, 6, 10));
  z.Pole("KURZ").SetAsCurrency(Currency(QString::fromLatin1(sKurz)));
  z.Pole("POCET_MENY").SetAsCurrency(Currency(1));
}

// Without bNaraz a refusal leaves the lines before it saved. With bNaraz the lines are only
// posted, so a refused line ends the method before its single save.
bool TEpohClient::Faktura(TUCT_EpohZaznam& z, const QList<TRiadok>& aRiadky,
                          const std::function<void(TUCT_EpohZaznam&)>& fHlavicka, bool bNaraz) {
  if (!z.FReset(nZlozkaFaktur))
    return false;
  Hlavicka(z);
  if (fHlavicka)
    fHlavicka(z);
  for (const TRiadok& r : aRiadky)
    if (!Riadok(z, r, bNaraz))
      return false;
  // Lines entered one by one are already saved, so the result is true without another save. Posted
  // lines, or a header with no lines, still need this FUpdate.
  return (!aRiadky.isEmpty() && !bNaraz) || z.FUpdate(true);
}

// A line with an advance leaves its VAT code to VyberZalohu and ignores bDPH. A negative nZaloha
// is only a placeholder and would be entered here as an ordinary line, so such lists must pass
// through SoZalohou first.
bool TEpohClient::Riadok(TUCT_EpohZaznam& z, const TRiadok& r, bool bNaraz) {
  if (!z.FResetPolozka())
    return false;
  if (r.nZaloha > 0)
    z.VyberZalohu(r.nZaloha);
  else
    z.Polozka.FieldByName(QStringLiteral("SADZBA")).SetAsInteger(r.bDPH ? nKod20 : 0);
  // The amount goes into the column of the invoice's own currency, after the advance is chosen, so
  // it replaces the proposed amount; null keeps the proposal.
  if (r.sSuma)
    z.Polozka.FieldByName(z.Cudzia() ? QStringLiteral("SUMA_R_CM") : QStringLiteral("SUMA_R"))
        .SetAsCurrency(Currency(QString::fromLatin1(r.sSuma)));
  return bNaraz ? z.PostPolozka() : z.FUpdate(true);
}

// Works on its own copy of the list, so one list can serve several advances. With nZaloha 57,
// lines holding -1 and 0 come out as 57 and 0.
QList<TEpohClient::TRiadok> TEpohClient::SoZalohou(QList<TRiadok> aRiadky, int nZaloha) {
  for (TRiadok& r : aRiadky)
    if (r.nZaloha < 0)
      r.nZaloha = nZaloha;
  return aRiadky;
}

// Both amounts are 100, so this fits an invoice in euro. The unpaid sums are lowered from what is
// stored: 120 becomes 20, and Invarianty must then be given 100 for both paid and paidCM. The
// payment names itself as its source document and the invoice in parovy.
void TEpohClient::ParovanaUhrada100(int nDoklad) {
  const int nUhrada = Zaznam(32, QStringLiteral("U1"));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.uhrady (cislo_subjektu, prv_doklad, prv_riadok, partner, parznak, suma, "
                              "suma_cm, mena, parovy, typ) VALUES (:u, :u, 1, :p, '2026060001', 100, 100, :m, :d, 'I')"),
               {{QStringLiteral("u"), nUhrada}, {QStringLiteral("p"), nPartner}, {QStringLiteral("m"), nEUR},
                {QStringLiteral("d"), nDoklad}});
  s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET neuhr_suma = neuhr_suma - 100, "
                              "neuhr_suma_cm = neuhr_suma_cm - 100 WHERE cislo_subjektu = :d"),
               {{QStringLiteral("d"), nDoklad}});
}

// Amounts are not converted here, so the caller must pass euro and currency sums that agree with
// sKurz. Returns 0 when the record refuses to start or to save.
int TEpohClient::Zaloha(const char* sMena, const char* sSuma, const char* sSumaCM, const char* sCerp,
                        const char* sCerpCM, const char* sKurz) {
  const std::unique_ptr<TSYS_Zaznam> z = CreateTriedaZaznam(30);
  if (!z->FReset(29))
    return 0;
  // Any text other than "EUR" selects the koruna, without an error.
  const int nMena = QByteArray(sMena) == "EUR" ? nEUR : nCZK;
  z->Pole("TYP").SetAsString(QStringLiteral("I"));
  z->Pole("PARTNER").SetAsInteger(nPartner);
  z->Pole("PARZNAK").SetAsString(QStringLiteral("Z001"));
  z->Pole("D_VYSTAV").SetAsDate(QDate(2026, 3, 1));
  z->Pole("DATUM_KURZU").SetAsDate(QDate(2026, 3, 1));
  z->Pole("MENA").SetAsInteger(nMena);
  z->Pole("KURZ").SetAsCurrency(Currency(QString::fromLatin1(sKurz)));
  z->Pole("POCET_MENY").SetAsCurrency(Currency(1));
  z->Pole("SUMA").SetAsCurrency(Currency(QString::fromLatin1(sSuma)));
  z->Pole("SUMA_CM").SetAsCurrency(Currency(QString::fromLatin1(sSumaCM)));
  z->Pole("SUMA_CERP").SetAsCurrency(Currency(QString::fromLatin1(sCerp)));
  z->Pole("SUMA_CERP_CM").SetAsCurrency(Currency(QString::fromLatin1(sCerpCM)));
  return z->FUpdate(true) ? z->nCislo_subjektu : 0;
}

// Returns the broken rules separated by spaces, such as "1 3", with "cm" marking the check in the
// invoice's currency. Rule 4/6 expects the settled part to be paid plus the lines' zal_rozdiel:
// with suma 120, paid 100 and a difference of 0.05, neuhr_suma must be 19.95. The currency check
// 4cm has no such difference. A NULL in opravny counts as not marked, and rule 7 finds rounding
// lines by their text, so it depends on that exact wording.
QString TEpohClient::Invarianty(int nDoklad, const Currency& paid, const Currency& paidCM, bool bOpravny) {
  return s.owner
      .Value(QStringLiteral(
                 "WITH r AS (SELECT "
                 "coalesce(sum(suma_r) FILTER (WHERE coalesce(zaloha, 0) = 0 AND coalesce(sadzba, 0) = 0), 0) AS b, "
                 "coalesce(sum(suma_r_cm) FILTER (WHERE coalesce(zaloha, 0) = 0 AND coalesce(sadzba, 0) = 0), 0) AS bcm, "
                 "coalesce(sum(suma_r) FILTER (WHERE zaloha > 0), 0) AS z, "
                 "coalesce(sum(suma_r_cm) FILTER (WHERE zaloha > 0), 0) AS zcm, "
                 "coalesce(sum(zal_rozdiel), 0) AS roz, count(*) FILTER (WHERE text_r = 'Zaokrúhlenie') AS zaokr "
                 "FROM ksz.pohladavky_polozka WHERE cislo_subjektu = :d), "
                 "v AS (SELECT coalesce(sum(zaklad + dph), 0) AS t, coalesce(sum(zaklad_cm + dph_cm), 0) AS tcm "
                 "FROM ksz.suma_dph WHERE prv_doklad = :d AND cerpanie = 'N') "
                 "SELECT concat_ws(' ', CASE WHEN h.fakt_suma <> r.b + v.t THEN '1' END, "
                 "CASE WHEN h.fakt_suma_cm <> r.bcm + v.tcm THEN '1cm' END, "
                 "CASE WHEN h.zaloha_suma <> r.z THEN '2' END, CASE WHEN h.zaloha_suma_cm <> r.zcm THEN '2cm' END, "
                 "CASE WHEN h.suma <> h.fakt_suma + h.zaloha_suma THEN '3' END, "
                 "CASE WHEN h.suma_cm <> h.fakt_suma_cm + h.zaloha_suma_cm THEN '3cm' END, "
                 "CASE WHEN h.suma - h.neuhr_suma <> :paid + r.roz THEN '4/6' END, "
                 "CASE WHEN h.suma_cm - h.neuhr_suma_cm <> :paidcm THEN '4cm' END, "
                 "CASE WHEN :opravny AND h.fakt_suma_cm < 0 AND h.opravny IS DISTINCT FROM 'A' THEN '5' END, "
                 "CASE WHEN r.zaokr > 1 THEN '7' END) "
                 "FROM ksz.pohladavky_hlavicka h, r, v WHERE h.cislo_subjektu = :d"),
             {{QStringLiteral("d"), nDoklad}, {QStringLiteral("paid"), CurrVar(paid)}, {QStringLiteral("paidcm"), CurrVar(paidCM)},
              {QStringLiteral("opravny"), bOpravny}})
      .toString();
}

QString TEpohClient::Text(const QString& sSql, int nDoklad) {
  return s.owner.Value(sSql, {{QStringLiteral("d"), nDoklad}}).toString();
}

bool TEpohClient::Zamknuty(QWidget* p) {
  // A lookup is judged by whether its choice is enabled, so it must be tested before the general
  // read-only check. Any other widget has to be a data editor, since the reference cast throws if
  // it is not; p must not be null.
  if (auto* pLookup = qobject_cast<TSYS_ButtonEdit*>(p))
    return !TSYS_BaseForm::IsCiselnikEnabled(pLookup);
  return dynamic_cast<TSYS_DataEditor&>(*p).Link().ReadOnly();
}
