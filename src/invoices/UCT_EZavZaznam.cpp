/*
 * Describes the columns, lookups and computed fields of payable documents and sets up the record
 * of a received invoice with them. The work is in two layers: HlavickaZavazku and RiadkyZavazku
 * build what ordinary and advance invoices have in common, and PopisTriedy and PopisRiadkov add
 * the class's own part and pass the result through DokonciHlavicku and DokonciRiadky. All of them
 * are static and read no record, so a derived class can call the shared layer from its own static
 * functions; the constructor then stores the finished descriptions.
 */
#include "invoices/UCT_EZavZaznam.h"

#include "system/core/SYS_ComboBoxStyle.h"

// The description comes back unfinished: the caller still has to pass it to DokonciHlavicku. The
// columns in aVlastne are appended to the common ones, and an empty list gives just the common
// set. A column added here reaches both classes of payables, and each of them keeps its own list
// of what a copy starts anew, so both lists need checking.
TSYS_ZaznamPopis TUCT_EZavZaznam::HlavickaZavazku(const QStringList& aVlastne) {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(Zavazky().sHlavicka);
  QStringList aStlpce{QStringLiteral("spec_sym"),      QStringLiteral("parznak"),       QStringLiteral("d_dodania"),
                      QStringLiteral("d_vyhotovenia"), QStringLiteral("d_evidencie"),   QStringLiteral("d_splatnosti"),
                      QStringLiteral("d_prikazu"),     QStringLiteral("stav"),          QStringLiteral("fakt_suma"),
                      QStringLiteral("fakt_suma_cm"),  QStringLiteral("zaloha_suma"),   QStringLiteral("zaloha_suma_cm"),
                      QStringLiteral("suma"),          QStringLiteral("suma_cm"),       QStringLiteral("neuhr_suma"),
                      QStringLiteral("neuhr_suma_cm"), QStringLiteral("datum_kurzu"),   QStringLiteral("kurz"),
                      QStringLiteral("pocet_meny"),    QStringLiteral("p_ucet"),        QStringLiteral("p_iban"),
                      QStringLiteral("opravny"),       QStringLiteral("typ"),           QStringLiteral("uhrada_dph"),
                      QStringLiteral("uhrada_dph_cm")};
  p.Pole(QStringLiteral("refer")).Popis(QStringLiteral("Číslo dokl."))
      .Pole(QStringLiteral("nazov")).Popis(QStringLiteral("Text do knihy"))
      .Stlpce(aStlpce + aVlastne);
  for (const char* s : {"partner", "konst_sym", "mena", "sposob_uhr", "p_kod_b", "skupina_faktury"})
    p.Odkaz(QString::fromLatin1(s));
  // The partner's VAT number as the partner has it now; the document keeps none.
  return p.Vyraz(QStringLiteral("p_icdph"),
                 QStringLiteral("(SELECT o.icdph FROM ksz.obchodni_partneri o WHERE o.cislo_subjektu = %1.partner)")
                     .arg(Zavazky().sHlavicka));
}

// Built like the header's description, with aVlastne appended to the common columns and
// DokonciRiadky left to the caller. Advance invoices get the lookups of VAT code and drawn advance
// from here as well, and exclude them from copying in their own description.
TSYS_ZaznamPopis TUCT_EZavZaznam::RiadkyZavazku(const QStringList& aVlastne) {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Riadky(Zavazky().sPolozka);
  p.Stlpce(QStringList{QStringLiteral("text_r"), QStringLiteral("odsek"), QStringLiteral("mj"),
                       QStringLiteral("mnozstvo"), QStringLiteral("jedn_cena"), QStringLiteral("jedn_cena_cm"),
                       QStringLiteral("suma_r"), QStringLiteral("suma_r_cm"), QStringLiteral("zal_suma"),
                       QStringLiteral("zal_rozdiel")} +
           aVlastne);
  for (const char* s : {"sadzba", "kontacia", "zaloha", "ucet", "utvar", "okruh"})
    p.Odkaz(QString::fromLatin1(s));
  // The line's VAT is an expression over the line table, given once for the main currency and once
  // for the document's; neither is among the columns listed above.
  return p.Vyraz(QStringLiteral("dph"), DPHRiadku(Zavazky().sPolozka, QStringLiteral("dph")))
      .Vyraz(QStringLiteral("dph_cm"), DPHRiadku(Zavazky().sPolozka, QStringLiteral("dph_cm")));
}

TSYS_ZaznamPopis TUCT_EZavZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = HlavickaZavazku(
      {QStringLiteral("povodna_faktura"), QStringLiteral("por_cislo_faktury"), QStringLiteral("kod_kv"),
       QStringLiteral("ucet_faktury"), QStringLiteral("por_cislo_pov_faktury"), QStringLiteral("datum_kv"),
       QStringLiteral("dodatocne_kv"), QStringLiteral("dph_po_platbe"), QStringLiteral("dic"),
       QStringLiteral("nevymahatelna_pohladavka")});
  // The three lookups are built on columns passed in the list above. The document's VAT totals are
  // expressions, and their names are repeated in the first list given to DokonciHlavicku, so a
  // renamed total has to be changed in both places.
  p.Odkaz(QStringLiteral("povodna_faktura")).Odkaz(QStringLiteral("ucet_faktury")).Odkaz(QStringLiteral("dic"))
      .Vyraz(QStringLiteral("suma_dph"), DPHDokladu(Zavazky().sHlavicka, QStringLiteral("dph")))
      .Vyraz(QStringLiteral("suma_dph_cm"), DPHDokladu(Zavazky().sHlavicka, QStringLiteral("dph_cm")));
  // A copy starts anew its state, sums, payments and payment order.
  return DokonciHlavicku(std::move(p), {QStringLiteral("suma_dph"), QStringLiteral("suma_dph_cm")},
                         {QStringLiteral("d_prikazu"), QStringLiteral("datum_kv")},
                         {QStringLiteral("stav"), QStringLiteral("fakt_suma"), QStringLiteral("fakt_suma_cm"),
                          QStringLiteral("zaloha_suma"), QStringLiteral("zaloha_suma_cm"), QStringLiteral("suma"),
                          QStringLiteral("suma_cm"), QStringLiteral("neuhr_suma"), QStringLiteral("neuhr_suma_cm"),
                          QStringLiteral("uhrada_dph"), QStringLiteral("uhrada_dph_cm"), QStringLiteral("d_prikazu")})
      .Pole(QStringLiteral("dodatocne_kv")).Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DodatocneKV));
}

// The control-statement code kod_kv is kept on the lines as well as in the header, and it is the
// one line column that the advance invoice does not have.
TSYS_ZaznamPopis TUCT_EZavZaznam::PopisRiadkov() { return DokonciRiadky(RiadkyZavazku({QStringLiteral("kod_kv")})); }

// Zavazky() hands the base the payable side, which the class derived for advances inherits
// unchanged. The number and the descriptions set here are always those of class 32, so a derived
// class must set its own in its constructor body, which runs after this one.
TUCT_EZavZaznam::TUCT_EZavZaznam() : TUCT_FakturaZaznam(Zavazky()) {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}
