/*
 * Describes and saves the other receivable on top of the issued invoice's record. The header gets
 * a description of its own over the same receivables table, while the lines reuse RiadkyFaktury
 * and DokonciRiadky. The constructor installs both descriptions, and the overridden hooks then
 * replace the invoice's steps rather than extend them, so a step added to the parent's hooks does
 * not reach this class by itself.
 */
#include "invoices/issued/UCT_EpohIneZaznam.h"

#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_Predvolby.h"
#include "accounting/rules/UCT_VypocetDPH.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"

TSYS_ZaznamPopis TUCT_EpohIneZaznam::PopisTriedy() {
  // The name is also spliced into the two expressions below, which refer to columns of the outer
  // header row.
  const QString sTabulka = Pohladavky().sHlavicka;
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(sTabulka);
  p.Pole(QStringLiteral("refer")).Popis(QStringLiteral("Číslo dokl."))
      .Pole(QStringLiteral("nazov")).Popis(QStringLiteral("Text do knihy"))
      .Stlpce({QStringLiteral("parznak"), QStringLiteral("spec_sym"), QStringLiteral("datum_kurzu"),
               QStringLiteral("kurz"), QStringLiteral("pocet_meny"), QStringLiteral("d_dodania"),
               QStringLiteral("d_vyhotovenia"), QStringLiteral("d_evidencie"), QStringLiteral("d_splatnosti"),
               QStringLiteral("d_upomienky"), QStringLiteral("d_penalizacie"), QStringLiteral("stav"),
               QStringLiteral("fakt_suma"), QStringLiteral("fakt_suma_cm"), QStringLiteral("zaloha_suma"),
               QStringLiteral("zaloha_suma_cm"), QStringLiteral("suma"), QStringLiteral("suma_cm"),
               QStringLiteral("neuhr_suma"), QStringLiteral("neuhr_suma_cm"), QStringLiteral("typ"),
               QStringLiteral("opravny"), QStringLiteral("uhrada_dph"), QStringLiteral("uhrada_dph_cm"),
               QStringLiteral("por_cislo_faktury"), QStringLiteral("kod_kv"), QStringLiteral("datum_kv"),
               QStringLiteral("dodatocne_kv")});
  for (const char* s : {"partner", "konst_sym", "mena", "skupina_faktury", "ucet_faktury"})
    p.Odkaz(QString::fromLatin1(s));
  // The partner's VAT number is shown from its card and the daily interest only read.
  p.Vyraz(QStringLiteral("p_icdph"), QStringLiteral("(SELECT op.icdph FROM ksz.obchodni_partneri op WHERE "
                                                    "op.cislo_subjektu = %1.partner)").arg(sTabulka))
      .Vyraz(QStringLiteral("penal"), sTabulka + QStringLiteral(".penal"));
  // The empty second argument means that this class has no amounts beyond the shared ones. The
  // last list names what a copy starts anew; it has no qr_kod or externe_id because this header
  // does not have those columns.
  p = DokonciHlavicku(std::move(p), {}, {QStringLiteral("d_upomienky"), QStringLiteral("d_penalizacie"),
                                         QStringLiteral("datum_kv")},
                      {QStringLiteral("stav"), QStringLiteral("fakt_suma"), QStringLiteral("fakt_suma_cm"),
                       QStringLiteral("zaloha_suma"), QStringLiteral("zaloha_suma_cm"), QStringLiteral("suma"),
                       QStringLiteral("suma_cm"), QStringLiteral("neuhr_suma"), QStringLiteral("neuhr_suma_cm"),
                       QStringLiteral("opravny"), QStringLiteral("typ"), QStringLiteral("uhrada_dph"),
                       QStringLiteral("uhrada_dph_cm")});
  return p.Pole(QStringLiteral("dodatocne_kv")).Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DodatocneKV));
}

TSYS_ZaznamPopis TUCT_EpohIneZaznam::PopisRiadkov() {
  TSYS_ZaznamPopis p = DokonciRiadky(RiadkyFaktury({QStringLiteral("kod_kv")}));
  // A copied line comes without its VAT code and without an advance.
  for (const char* s : {"sadzba", "sadzba_refer", "zaloha", "zaloha_refer", "zal_suma", "zal_rozdiel", "dph", "dph_cm"})
    p.Pole(QString::fromLatin1(s)).Nekopirovat();
  return p;
}

// The parent's constructor has already run and set class 31 with its descriptions, so all three
// assignments are needed to turn the object into class 36.
TUCT_EpohIneZaznam::TUCT_EpohIneZaznam() {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}

// The parent's version is not called: it would fill the payment fields and SUMA_DPH, which this
// header does not describe.
bool TUCT_EpohIneZaznam::FAfterReset() {
  PredvolbyDokladu(QStringLiteral("I"));
  Pole("KOD_KV").SetAsString(GetKodKV(DruhKodKV()));
  Pole("DODATOCNE_KV").SetAsString(QStringLiteral("N"));
  // Without a positive account number UCET_FAKTURY stays unset, and the posting falls back on the
  // year's account under the same key.
  if (SYS_Global->IsPU())
    if (const int nUcet = GetSpolocnyUcet(SYS_Global->sRok, QStringLiteral("UCET_ZVLPOH")); nUcet > 0)
      SetOdkaz(Hlavicka, QStringLiteral("UCET_FAKTURY"), nUcet);
  return true;
}

// No rounding line, no corrective flag and no payment text: the sums, then the VAT
// records moved to the delivery date.
bool TUCT_EpohIneZaznam::FBeforeUpdate() {
  // The recount comes first, and its failure refuses the save before a VAT record is moved.
  // DatumDPH is plainly D_DODANIA here, so DATUM_KV has no say in it.
  return PrepocetStavuUlozenia() && UpdateObdobieDPH(nCislo_subjektu, DatumDPH(), JedinyNovyRiadok().has_value());
}

// The residues the unpaid sum left out include those of the line that went.
bool TUCT_EpohIneZaznam::FAfterDeletePolozka() {
  // The parent's version would go on to write QR_KOD, a field this header lacks.
  return PrepocetStavu(nSumaRoz);
}

KOLMAR_REGISTER_ZAZNAM(TUCT_EpohIneForm, TUCT_EpohIneZaznam);
