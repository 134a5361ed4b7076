#include "invoices/UCT_EPohInePrehlad.h"

#include "invoices/UCT_EPohPrehlad.h"
#include "invoices/UCT_EpohUctovanie.h"
#include "invoices/UCT_EpohIneZaznam.h"
#include "system/core/SYS_Global.h"
#include "system/ui/overview/SYS_Grid.h"

TUCT_EPohInePrehlad::TUCT_EPohInePrehlad() {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  const QString sTabulka = TUCT_FakturaZaznam::Pohladavky().sHlavicka;
  Vytvor(TUCT_EpohIneZaznam::PopisTriedy()
             .Spojenie(S("  LEFT OUTER JOIN ksz.obchodni_partneri op ON op.cislo_subjektu = ") + sTabulka + S(".partner"))
             .Vyraz(S("sknazov"), S("op.sknazov"))
             .Zoznam(S("cislo_subjektu")).Skryty()
             .Zoznam(S("refer"), S("Doklad"), 90)
             .Zoznam(S("stav"), S("Stav dokladu"), 90)
             .Zoznam(S("mena_refer"), S("Mena"), 50)
             .Zoznam(S("partner_refer"), S("Partner"), 80)
             .Zoznam(S("partner_nazov"), S("Názov partnera"), 180)
             .Zoznam(S("parznak"), S("Var. symbol"), 90)
             .Zoznam(S("konst_sym_refer"), S("Konšt. sym."), 60)
             .Zoznam(S("d_dodania"), S("D. dodania"), 80)
             .Zoznam(S("d_vyhotovenia"), S("D. prípadu"), 80)
             .Zoznam(S("d_evidencie"), S("D. vyhotovenia"), 80)
             .Zoznam(S("d_splatnosti"), S("D. splatnosti"), 80)
             .Zoznam(S("nazov"), S("Text v knihe"), 200)
             .Zoznam(S("fakt_suma_cm"), S("Fakt. suma v CM"))
             .Zoznam(S("zaloha_suma_cm"), S("Záloha v CM")).Skryty()
             .Zoznam(S("neuhr_suma_cm"), S("Neuhr. suma v CM"))
             .Zoznam(S("suma_cm"), S("Suma v CM")).Skryty()
             .Zoznam(S("fakt_suma"), S("Fakt. suma v TM"))
             .Zoznam(S("zaloha_suma"), S("Záloha v TM")).Skryty()
             .Zoznam(S("neuhr_suma"), S("Neuhr. suma v TM"))
             .Zoznam(S("suma"), S("Suma v TM")).Skryty()
             .Zoznam(S("skupina_faktury_refer"), S("Skupina fakt."), 80)
             .Zoznam(S("sknazov"), S("Skrátený názov"), 120)
             .Zoznam(S("spec_sym"), S("Špec. sym."), 80).Skryty()
             .Zoznam(S("d_upomienky"), S("D. upomienky"), 80).Skryty()
             .Zoznam(S("d_penalizacie"), S("D. penalizácie"), 80).Skryty()
             .Zoznam(S("por_cislo_faktury"), S("Por. číslo do KV"), 90)
             .Zoznam(S("kod_kv"), S("Kód do KV"), 60)
             .Zoznam(S("datum_kv"), S("Dátum pre KV"), 80)
             .Zoznam(S("dodatocne_kv"), S("Dodatočné KV"), 110));
  DevGrid->SetRowStyle([this](int nRow) { return TUCT_EPohPrehlad::StylRiadkuUhrady(Hlavicka, nRow); });
  RegisterFunkcia(nFunkciaSuhrnnyVykaz, [this] { FSuhrnnyVykaz(); });
}

void TUCT_EPohInePrehlad::NastavUctovnyDatum() {
  sUctovnyDatumField = UctovnyDatumFaktury(SYS_Global->GetLokalVar(SYS_Global->srPodlaDodania));
}

bool TUCT_EPohInePrehlad::FUctuj(bool bHromadne) {
  NastavUctovnyDatum();
  return TSYS_PrehladGridForm::FUctuj(bHromadne);
}

bool TUCT_EPohInePrehlad::FStornuj() {
  NastavUctovnyDatum();
  return TSYS_PrehladGridForm::FStornuj();
}

void TUCT_EPohInePrehlad::FSuhrnnyVykaz() { TUCT_EPohPrehlad::SuhrnnyVykaz(*this); }

bool TUCT_EPohInePrehlad::FBeforeDelete(int nCislo) {
  return TSYS_PrehladGridForm::FBeforeDelete(nCislo) &&
         TUCT_EPohPrehlad::MozeVymazat(nCislo, TUCT_EpohIneZaznam::PopisTriedy());
}

bool TUCT_EPohInePrehlad::FBeforeDeleteInTrans(int nCislo) {
  return TSYS_PrehladGridForm::FBeforeDeleteInTrans(nCislo) &&
         TUCT_EPohPrehlad::VymazRiadky(nCislo, TUCT_EpohIneZaznam::PopisTriedy(), TUCT_EpohIneZaznam::PopisRiadkov());
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_EPohInePrehlad);
