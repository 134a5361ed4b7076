/*
 * Sets up one firm's settings, VAT code, bank and suppliers by SQL, then enters payable documents
 * and advances through their records and checks the sums they leave in the database. The
 * constructor keeps the new record numbers in members, and Hlavicka, Faktura and Zaloha build on
 * them. Invarianty and Text read the stored rows back instead of asking the record in memory.
 */
#include "invoices/EZavClient.h"

#include "invoices/received/UCT_EZavZaznam.h"
#include "system/core/runtime/SYS_Global.h"

TEZavClient::TEZavClient(bool bPrvyRok) {
  SYS_Global->sUctMes = QStringLiteral("0");
  SYS_Global->SetCurDate(QDate(2026, 6, 15));
  s.OtvorenyRokSModulom();
  // An UPDATE that finds no row for 2026 changes nothing and raises no error, so the year has to
  // be opened before this.
  s.AsOwner(QStringLiteral("UPDATE ksz.lokal_param SET mesacny_platca = 'A', danove_obdobie = '004', fd_od = 5, "
                           "fd_do = 15, koeficient = 0.6, konfig_kod_kv = 'XX|XX|XX|XX|XX|XX|B2|XX|A' WHERE rok = 2026"));
  if (!bPrvyRok)
    s.AsOwner(QStringLiteral("INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie) VALUES (2025, 'A', '013')"));
  nEUR = SYS_Global->GetHlavnaMenaID();
  const int nUcetDPH = s.Ucet(QStringLiteral("343021"), 2025);
  nKod20 = Zaznam(26, QStringLiteral("920"));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_hlavicka (cislo_subjektu, strana) VALUES (:c, 'VST')"),
               {{QStringLiteral("c"), nKod20}});
  // The rate starts on 1 January 2025 and gets no end date here, so it covers the June 2026 dates
  // that Hlavicka enters.
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, sadzba, ucet) "
                              "VALUES (:c, 1, '2025-01-01', 20, :u)"),
               {{QStringLiteral("c"), nKod20}, {QStringLiteral("u"), nUcetDPH}});
  nBanka = Zaznam(10, QStringLiteral("1100"));
  nKS = Zaznam(6, QStringLiteral("9998"));
  // The register record comes first because its number is the key of the partner row. The row also
  // takes nBanka and nKS, so both must be filled before the lambda is called. An empty sIcDph
  // would be stored as NULL.
  const auto partner = [this](const char* sRefer, const char* sIcDph, const char* sPlatny) {
    const int n = Zaznam(11, QString::fromLatin1(sRefer));
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, ico, icdph, ucet, kod_banky, iban, "
                                "ucet_platny, ucet_datum_kontroly, ks) VALUES (:p, '12345678', nullif(:icdph, ''), "
                                "'2612345607', :b, :iban, :platny, '2026-06-01', :ks)"),
                 {{QStringLiteral("p"), n}, {QStringLiteral("icdph"), QString::fromLatin1(sIcDph)},
                  {QStringLiteral("b"), nBanka}, {QStringLiteral("iban"), sIBAN},
                  {QStringLiteral("platny"), QString::fromLatin1(sPlatny)}, {QStringLiteral("ks"), nKS}});
    return n;
  };
  nPartner = partner("P0001", "SK2020123456", "A");
  nPartnerNeplatny = partner("P0002", "SK2020654321", "N");
}

// RETURNING hands back the number the database gave the row. No record class is involved, so the
// caller inserts the detail rows itself under that number.
int TEZavClient::Zaznam(int nZlozka, const QString& sRefer, int nRok) {
  return s.owner
      .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, "
                            "zmenil) VALUES (:zlozka, :rok, :refer, :refer, localtimestamp, localtimestamp, 0, 0) "
                            "RETURNING cislo_subjektu"),
             {{QStringLiteral("zlozka"), nZlozka}, {QStringLiteral("rok"), nRok}, {QStringLiteral("refer"), sRefer}})
      .toInt();
}

void TEZavClient::Hlavicka(TUCT_EZavZaznam& z) {
  z.VyberPartnera(nPartner);
  z.Pole("NAZOV").SetAsString(QStringLiteral("Nákup materiálu"));
  z.Pole("PARZNAK").SetAsString(QStringLiteral("FA26/0015"));
  for (const char* s : {"D_DODANIA", "D_VYHOTOVENIA", "D_EVIDENCIE", "DATUM_KURZU"})
    z.Pole(s).SetAsDate(QDate(2026, 6, 10));
  z.Pole("D_SPLATNOSTI").SetAsDate(QDate(2026, 6, 24));
}

// fHlavicka runs after the default header and before the first line, so it can replace any
// default. A refusal does not undo earlier saves: if the second of three lines is refused, the
// first stays saved and the third is not tried.
bool TEZavClient::Faktura(TUCT_EZavZaznam& z, const QList<TRiadok>& aRiadky,
                          const std::function<void(TUCT_EZavZaznam&)>& fHlavicka, int nZlozkaDokladu) {
  if (!z.FReset(nZlozkaDokladu))
    return false;
  Hlavicka(z);
  if (fHlavicka)
    fHlavicka(z);
  for (const TRiadok& r : aRiadky) {
    if (!z.FResetPolozka())
      return false;
    z.Polozka.FieldByName(QStringLiteral("TEXT_R")).SetAsString(QStringLiteral("Materiál"));
    // The advance wins over bDPH: a line with both set does not get nKod20 here. The choice comes
    // before the fields below so that their values replace what it proposes.
    if (r.nZaloha > 0)
      z.VyberZalohu(r.nZaloha);
    else if (r.bDPH)
      z.VyberSadzbu(nKod20);
    if (*r.sOdsek)
      z.Polozka.FieldByName(QStringLiteral("ODSEK")).SetAsString(QString::fromLatin1(r.sOdsek));
    if (r.sSuma)
      z.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(QString::fromLatin1(r.sSuma)));
    if (r.nUcet > 0)
      z.Polozka.FieldByName(QStringLiteral("UCET")).SetAsInteger(r.nUcet);
    if (!z.FUpdate(true))
      return false;
  }
  // With lines, the last FUpdate of the loop has already saved the document; an empty list has
  // saved nothing yet, so the header is saved here.
  return !aRiadky.isEmpty() || z.FUpdate(true);
}

// Gives 0 when the record refuses to start or to save. Check for it: a line with nZaloha 0 is
// entered by Faktura as one without an advance.
int TEZavClient::Zaloha(const char* sSuma, const char* sCerp, int nSadzba) {
  const std::unique_ptr<TSYS_Zaznam> z = CreateTriedaZaznam(30);
  if (!z->FReset(29))
    return 0;
  z->Pole("TYP").SetAsString(QStringLiteral("U"));
  z->Pole("PARTNER").SetAsInteger(nPartner);
  z->Pole("PARZNAK").SetAsString(QStringLiteral("ZAL7"));
  z->Pole("D_VYSTAV").SetAsDate(QDate(2026, 3, 1));
  z->Pole("DATUM_KURZU").SetAsDate(QDate(2026, 3, 1));
  z->Pole("MENA").SetAsInteger(nEUR);
  z->Pole("KURZ").SetAsCurrency(Currency(1));
  z->Pole("POCET_MENY").SetAsCurrency(Currency(1));
  for (const char* s : {"SUMA", "SUMA_CM"})
    z->Pole(s).SetAsCurrency(Currency(QString::fromLatin1(sSuma)));
  for (const char* s : {"SUMA_CERP", "SUMA_CERP_CM"})
    z->Pole(s).SetAsCurrency(Currency(QString::fromLatin1(sCerp)));
  if (nSadzba > 0)
    z->Pole("SADZBA").SetAsInteger(nSadzba);
  return z->FUpdate(true) ? z->nCislo_subjektu : 0;
}

// Recomputes the header sums from lines and VAT records and returns the names of the columns that
// disagree, joined by spaces. Lines with a VAT code count through suma_dph, not through their own
// amount: an uncoded line of 10 and a VAT record of 100 + 20 need fakt_suma 130, and advance lines
// of -50 then need suma 80. The coalesce calls matter because a comparison with NULL would report
// nothing. Rate and unit count must be 1, so a document in a foreign currency at another rate is
// reported.
QString TEZavClient::Invarianty(int nDoklad, const Currency& paid, bool bOpravny) {
  return s.owner
      .Value(QStringLiteral(
                 "WITH r AS (SELECT "
                 "coalesce(sum(suma_r) FILTER (WHERE coalesce(zaloha, 0) = 0 AND coalesce(sadzba, 0) = 0), 0) AS b, "
                 "coalesce(sum(suma_r_cm) FILTER (WHERE coalesce(zaloha, 0) = 0 AND coalesce(sadzba, 0) = 0), 0) AS bcm, "
                 "coalesce(sum(suma_r) FILTER (WHERE zaloha > 0), 0) AS z, "
                 "coalesce(sum(suma_r_cm) FILTER (WHERE zaloha > 0), 0) AS zcm, "
                 "coalesce(sum(zal_rozdiel), 0) AS roz, "
                 "count(*) FILTER (WHERE suma_r IS DISTINCT FROM suma_r_cm) AS cm "
                 "FROM ksz.zavazky_polozka WHERE cislo_subjektu = :d), "
                 "v AS (SELECT coalesce(sum(zaklad + dph), 0) AS t, coalesce(sum(zaklad_cm + dph_cm), 0) AS tcm "
                 "FROM ksz.suma_dph WHERE prv_doklad = :d AND cerpanie = 'N') "
                 "SELECT concat_ws(' ', CASE WHEN h.fakt_suma <> r.b + v.t THEN 'fakt_suma' END, "
                 "CASE WHEN h.fakt_suma_cm <> r.bcm + v.tcm THEN 'fakt_suma_cm' END, "
                 "CASE WHEN h.zaloha_suma <> r.z THEN 'zaloha_suma' END, "
                 "CASE WHEN h.zaloha_suma_cm <> r.zcm THEN 'zaloha_suma_cm' END, "
                 "CASE WHEN h.suma <> h.fakt_suma + h.zaloha_suma THEN 'suma' END, "
                 "CASE WHEN h.suma_cm <> h.fakt_suma_cm + h.zaloha_suma_cm THEN 'suma_cm' END, "
                 "CASE WHEN h.suma - h.neuhr_suma <> :paid + r.roz THEN 'neuhr_suma' END, "
                 "CASE WHEN h.suma_cm - h.neuhr_suma_cm <> :paid THEN 'neuhr_suma_cm' END, "
                 "CASE WHEN :opravny AND h.fakt_suma_cm < 0 AND h.opravny IS DISTINCT FROM 'A' THEN 'opravny' END, "
                 "CASE WHEN h.kurz <> 1 OR h.pocet_meny <> 1 THEN 'kurz' END, "
                 "CASE WHEN r.cm > 0 THEN 'suma_r_cm' END) "
                 "FROM ksz.zavazky_hlavicka h, r, v WHERE h.cislo_subjektu = :d"),
             {{QStringLiteral("d"), nDoklad}, {QStringLiteral("paid"), CurrVar(paid)}, {QStringLiteral("opravny"), bOpravny}})
      .toString();
}

QString TEZavClient::Text(const QString& sSql, int nDoklad) {
  return s.owner.Value(sSql, {{QStringLiteral("d"), nDoklad}}).toString();
}
