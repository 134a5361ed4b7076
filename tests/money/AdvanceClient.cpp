/*
 * Prepares a client with advances and drives their tax documents through the form and overview
 * classes. The constructor fixes the side, kept in nTriedaD, nZlozkaD and sTypZaloh, which the
 * later calls read. The record number Zaloha returns feeds Doklad and StavZalohy, and the one
 * Doklad returns feeds Vymaz. Ponuka works on a form the caller passes in and changes no record
 * itself.
 */
#include "money/AdvanceClient.h"

#include "money/advances/UCT_PreddavokForm.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/forms/SYS_DokladForm.h"

TAdvanceClient::TAdvanceClient(bool bPrijata) {
  // The member defaults stand for provided advances, so only the received side overrides them, and
  // all three change together.
  if (bPrijata) {
    nTriedaD = nTriedaPrijatej;
    nZlozkaD = nZlozkaPrijatej;
    sTypZaloh = "I";
  }
  Obdobie("A", "005");
  // The control-statement code of provided advances is the fourth: "B2".
  s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET konfig_kod_kv = 'A1|A2|C1|B2|D1|D2|B1|B3|A'"));
  nUSD = Zaznam(15, QStringLiteral("USD"));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.cudzie_meny (cislo_subjektu) VALUES (:c)"), {{QStringLiteral("c"), nUSD}});
  nKonstSym = Zaznam(6, QStringLiteral("0308"));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, icdph, ks) VALUES (:p, 'SK2020000001', :k)"),
               {{QStringLiteral("p"), nPartner}, {QStringLiteral("k"), nKonstSym}});
}

int TAdvanceClient::Zaloha(const TZaloha& z) {
  // The counter is raised before it is formatted, so the first advance is Z0001 and the twelfth
  // Z0012. The register row comes first because its number keys the advance.
  const int n = Zaznam(nZlozkaZaloh, QStringLiteral("Z%1").arg(++nZalohy, 4, 10, QLatin1Char('0')));
  // Nothing here converts between suma and suma_cm, so the caller gives both. The tax columns
  // start at 0, and StavZalohy then reads 0|0.00|0.
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.zalohy (cislo_subjektu, typ, partner, parznak, prv_doklad, prv_riadok, "
                              "d_vystav, mena, datum_kurzu, suma, suma_cerp, suma_cm, suma_cerp_cm, kurz, pocet_meny, "
                              "dan_doklad, suma_dph, sadzba) VALUES (:c, :typ, :p, '2026001', 0, 0, '2026-05-10', :m, "
                              "'2026-05-10', :suma, :cerp, :suma_cm, 0, :kurz, 1, 0, 0, 0)"),
               {{QStringLiteral("c"), n},
                {QStringLiteral("typ"), QString::fromLatin1(z.sTyp ? z.sTyp : sTypZaloh)},
                {QStringLiteral("p"), nPartner},
                {QStringLiteral("m"), z.bCudzia ? nUSD : SYS_Global->GetHlavnaMenaID()},
                {QStringLiteral("suma"), QString::fromLatin1(z.sSuma)},
                {QStringLiteral("cerp"), QString::fromLatin1(z.sCerpane)},
                {QStringLiteral("suma_cm"), QString::fromLatin1(z.sSumaCM)},
                {QStringLiteral("kurz"), z.bCudzia ? QStringLiteral("1.2") : QStringLiteral("1")}});
  return n;
}

int TAdvanceClient::Doklad(int nZaloha, int nSadzba, const QDate& dVyhotovenia) {
  // Drops the form of an earlier call, so its unsaved state can't reach this document.
  pForm.reset();
  if (!CreateTriedaForm(nTriedaD, pForm) || !pForm->FReset(nZlozkaD))
    return 0;
  auto& f = Form();
  f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Záloha na tovar"));
  // As the advance's pick does.
  if (nZaloha > 0)
    f.FillLookup(&f.Hlavicka, QStringLiteral("zaloha"), nZaloha);
  f.Hlavicka.FieldByName(QStringLiteral("d_vyhotovenia")).SetAsDate(dVyhotovenia);
  if (!f.FResetPolozka())
    return 0;
  // Any code from 0 up is taken as given; only a negative one falls back to nKodVys for received
  // advances or nKodVst for provided ones.
  f.Polozka.FieldByName(QStringLiteral("sadzba")).SetAsInteger(nSadzba >= 0 ? nSadzba : nTriedaD == nTriedaPrijatej ? nKodVys : nKodVst);
  return f.FUpdate(true) ? f.nCislo_subjektu : 0;
}

bool TAdvanceClient::Vymaz(int nDoklad) {
  // The member keeps the overview alive after the call, until the next Vymaz replaces it.
  pPrehlad = TSYS_PrehladRegistry::Instance().Create(nTriedaD == nTriedaPrijatej ? QStringLiteral("TUCT_PrijPredPrehlad")
                                                                                 : QStringLiteral("TUCT_PosPredPrehlad"));
  pPrehlad->nTriedaG = nTriedaD;
  pPrehlad->nZlozkaG = nZlozkaD;
  return pPrehlad->FDelete(nDoklad);
}

QString TAdvanceClient::StavZalohy(int nZaloha) {
  // concat_ws leaves nulls out, so coalesce keeps dan_doklad and sadzba in their places.
  return Text(QStringLiteral("SELECT concat_ws('|', coalesce(dan_doklad, 0), suma_dph::numeric(19,2), coalesce(sadzba, 0)) "
                             "FROM ksz.zalohy WHERE cislo_subjektu = :d"),
              nZaloha);
}

QString TAdvanceClient::Ponuka(TUCT_PreddavokForm& f, const QString& sField, int nZlozka) {
  // A dash means the lookup was refused, which differs from the empty text of a lookup that offers
  // nothing.
  if (!f.BeforeCiselnik(sField))
    return QStringLiteral("-");
  TSYS_Params params = f.GetFilterParams();
  params.Set(QStringLiteral("ponuka_zlozka"), nZlozka);
  // The form's filter is appended to the WHERE condition, so it has to continue it and may use the
  // alias subjekty.
  return s.module.SQLConnect
      .Value(QStringLiteral("SELECT coalesce(string_agg(subjekty.refer, ',' ORDER BY subjekty.refer), '') "
                            "FROM ksz.subjekty subjekty WHERE subjekty.zlozka = :ponuka_zlozka") +
                 f.GetFilterCiselnik(),
             params)
      .toString();
}
