#include "money/AdvanceClient.h"

#include "money/UCT_PosPredForm.h"
#include "system/core/SYS_Global.h"
#include "system/ui/forms/SYS_DokladForm.h"

TAdvanceClient::TAdvanceClient() {
  SYS_Global->sUctMes = QStringLiteral("0");
  SYS_Global->SetCurDate(QDate(2026, 5, 14));
  for (int nRok : {2025, 2026}) {
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (:rok, 'N', 'A', '0') "
                                "ON CONFLICT (rok) DO NOTHING"),
                 {{QStringLiteral("rok"), nRok}});
    // The control-statement code of provided advances is the fourth: "B2".
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie, konfig_kod_kv) "
                                "VALUES (:rok, 'A', '005', 'A1|A2|C1|B2|D1|D2|B1|B3|A') ON CONFLICT (rok) DO UPDATE "
                                "SET mesacny_platca = 'A', danove_obdobie = '005', konfig_kod_kv = excluded.konfig_kod_kv"),
                 {{QStringLiteral("rok"), nRok}});
  }
  const int nUcet = Zaznam(17, QStringLiteral("343020"));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.uctovny_rozvrh (cislo_subjektu, platnost_od) VALUES (:c, 2025)"),
               {{QStringLiteral("c"), nUcet}});
  for (auto [pKod, sRefer, sStrana] : {std::tuple{&nKodVst, "920", "VST"}, std::tuple{&nKodVys, "921", "VYS"}}) {
    *pKod = KodDPH(QString::fromLatin1(sRefer), sStrana);
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, sadzba, ucet) "
                                "VALUES (:c, 1, '2025-01-01', 20, :u)"),
                 {{QStringLiteral("c"), *pKod}, {QStringLiteral("u"), nUcet}});
  }
  nUSD = Zaznam(15, QStringLiteral("USD"));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.cudzie_meny (cislo_subjektu) VALUES (:c)"), {{QStringLiteral("c"), nUSD}});
  nKonstSym = Zaznam(6, QStringLiteral("0308"));
  nPartner = Zaznam(11, QStringLiteral("D0001"));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, icdph, ks) VALUES (:p, 'SK2020000001', :k)"),
               {{QStringLiteral("p"), nPartner}, {QStringLiteral("k"), nKonstSym}});
}

int TAdvanceClient::Zaznam(int nZlozka, const QString& sRefer, int nRok) {
  return s.owner
      .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, "
                            "zmenil) VALUES (:zlozka, :rok, :refer, :refer, localtimestamp, localtimestamp, 0, 0) "
                            "RETURNING cislo_subjektu"),
             {{QStringLiteral("zlozka"), nZlozka}, {QStringLiteral("rok"), nRok}, {QStringLiteral("refer"), sRefer}})
      .toInt();
}

int TAdvanceClient::KodDPH(const QString& sRefer, const char* sStrana) {
  const int n = Zaznam(26, sRefer);
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_hlavicka (cislo_subjektu, strana) VALUES (:c, :s)"),
               {{QStringLiteral("c"), n}, {QStringLiteral("s"), QString::fromLatin1(sStrana)}});
  return n;
}

int TAdvanceClient::Zaloha(const TZaloha& z) {
  const int n = Zaznam(nZlozkaZaloh, QStringLiteral("Z%1").arg(++nZalohy, 4, 10, QLatin1Char('0')));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.zalohy (cislo_subjektu, typ, partner, parznak, prv_doklad, prv_riadok, "
                              "d_vystav, mena, datum_kurzu, suma, suma_cerp, suma_cm, suma_cerp_cm, kurz, pocet_meny, "
                              "dan_doklad, suma_dph, sadzba) VALUES (:c, :typ, :p, '2026001', 0, 0, '2026-05-10', :m, "
                              "'2026-05-10', :suma, :cerp, :suma_cm, 0, :kurz, 1, 0, 0, 0)"),
               {{QStringLiteral("c"), n},
                {QStringLiteral("typ"), QString::fromLatin1(z.sTyp)},
                {QStringLiteral("p"), nPartner},
                {QStringLiteral("m"), z.bCudzia ? nUSD : SYS_Global->GetHlavnaMenaID()},
                {QStringLiteral("suma"), QString::fromLatin1(z.sSuma)},
                {QStringLiteral("cerp"), QString::fromLatin1(z.sCerpane)},
                {QStringLiteral("suma_cm"), QString::fromLatin1(z.sSumaCM)},
                {QStringLiteral("kurz"), z.bCudzia ? QStringLiteral("1.2") : QStringLiteral("1")}});
  return n;
}

int TAdvanceClient::Doklad(int nZaloha, int nSadzba, const QDate& dVyhotovenia) {
  pForm.reset();
  if (!CreateTriedaForm(nTrieda, pForm) || !pForm->FReset(nZlozka))
    return 0;
  auto& f = Form();
  f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Záloha na tovar"));
  // As the advance's pick does.
  if (nZaloha > 0)
    f.FillLookup(&f.Hlavicka, QStringLiteral("zaloha"), nZaloha);
  f.Hlavicka.FieldByName(QStringLiteral("d_vyhotovenia")).SetAsDate(dVyhotovenia);
  if (!f.FResetPolozka())
    return 0;
  f.Polozka.FieldByName(QStringLiteral("sadzba")).SetAsInteger(nSadzba < 0 ? nKodVst : nSadzba);
  return f.FUpdate(true) ? f.nCislo_subjektu : 0;
}

TSYS_DokladForm& TAdvanceClient::Form() { return dynamic_cast<TSYS_DokladForm&>(*pForm); }

bool TAdvanceClient::Vymaz(int nDoklad) {
  pPrehlad = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_PosPredPrehlad"));
  pPrehlad->nTriedaG = nTrieda;
  pPrehlad->nZlozkaG = nZlozka;
  return pPrehlad->FDelete(nDoklad);
}

QString TAdvanceClient::Text(const QString& sSql, int nDoklad) {
  return s.owner.Value(sSql, {{QStringLiteral("d"), nDoklad}}).toString();
}

QString TAdvanceClient::StavZalohy(int nZaloha) {
  return Text(QStringLiteral("SELECT concat_ws('|', coalesce(dan_doklad, 0), suma_dph::numeric(19,2), coalesce(sadzba, 0)) "
                             "FROM ksz.zalohy WHERE cislo_subjektu = :d"),
              nZaloha);
}

QString TAdvanceClient::Ponuka(TUCT_PosPredForm& f, const QString& sField, int nZlozka) {
  if (!f.BeforeCiselnik(sField))
    return QStringLiteral("-");
  TSYS_Params params = f.GetFilterParams();
  params.Set(QStringLiteral("ponuka_zlozka"), nZlozka);
  return s.module.SQLConnect
      .Value(QStringLiteral("SELECT coalesce(string_agg(subjekty.refer, ',' ORDER BY subjekty.refer), '') "
                            "FROM ksz.subjekty subjekty WHERE subjekty.zlozka = :ponuka_zlozka") +
                 f.GetFilterCiselnik(),
             params)
      .toString();
}
