#include "invoices/received/UCT_EZavIneZaznam.h"

#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_Predvolby.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"

TSYS_ZaznamPopis TUCT_EZavIneZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = HlavickaZavazku({QStringLiteral("por_cislo_faktury"), QStringLiteral("kod_kv"),
                                        QStringLiteral("datum_kv"), QStringLiteral("dodatocne_kv")});
  p.Odkaz(QStringLiteral("ucet_faktury"));
  // A copy starts anew its state, sums, payments and payment order.
  return DokonciHlavicku(std::move(p), {}, {QStringLiteral("d_prikazu"), QStringLiteral("datum_kv")},
                         {QStringLiteral("stav"), QStringLiteral("fakt_suma"), QStringLiteral("fakt_suma_cm"),
                          QStringLiteral("zaloha_suma"), QStringLiteral("zaloha_suma_cm"), QStringLiteral("suma"),
                          QStringLiteral("suma_cm"), QStringLiteral("neuhr_suma"), QStringLiteral("neuhr_suma_cm"),
                          QStringLiteral("opravny"), QStringLiteral("typ"), QStringLiteral("uhrada_dph"),
                          QStringLiteral("uhrada_dph_cm"), QStringLiteral("d_prikazu")})
      .Pole(QStringLiteral("dodatocne_kv")).Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DodatocneKV));
}

TSYS_ZaznamPopis TUCT_EZavIneZaznam::PopisRiadkov() {
  TSYS_ZaznamPopis p = DokonciRiadky(RiadkyZavazku({QStringLiteral("kod_kv")}));
  // A copied line comes without its VAT code, deduction code and advance.
  for (const char* s : {"sadzba", "sadzba_refer", "sadzba_nazov", "odsek", "zaloha", "zaloha_refer", "zaloha_nazov",
                        "zal_suma", "zal_rozdiel", "dph", "dph_cm"})
    p.Pole(QString::fromLatin1(s)).Nekopirovat();
  return p;
}

TUCT_EZavIneZaznam::TUCT_EZavIneZaznam() {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}

bool TUCT_EZavIneZaznam::FAfterReset() {
  // Not the received invoice's defaults: no payment method, VAT options or supplier account.
  ZabudniDatumDPH();
  PredvolbyZavazku(QStringLiteral("I"));
  Pole("KOD_KV").SetAsString(GetKodKV(DruhKV()));
  Pole("DODATOCNE_KV").SetAsString(QStringLiteral("N"));
  if (SYS_Global->IsPU())
    if (const int nUcet = GetSpolocnyUcet(SYS_Global->sRok, QStringLiteral("UCET_ZVLZAV")); nUcet > 0)
      SetOdkaz(Hlavicka, QStringLiteral("UCET_FAKTURY"), nUcet);
  return true;
}

// The sums and the VAT period; a negative payable stays what it is and no advance
// residue is settled.
bool TUCT_EZavIneZaznam::FBeforeUpdate() {
  return PrepocetStavuUlozenia() && UpdateObdobieDPH(nCislo_subjektu, DatumDPH(), JedinyNovyRiadok().has_value());
}

bool TUCT_EZavIneZaznam::FAfterDeletePolozka() {
  return PrepocetStavu();
}

KOLMAR_REGISTER_ZAZNAM(TUCT_EZavIneForm, TUCT_EZavIneZaznam);
