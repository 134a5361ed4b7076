/*
 * Lays out the entry form of an other payable and leaves its behaviour to TUCT_EZavForm. The
 * constructor hands the base its own record, then adds the header rows, sums, dates, payment state
 * and lines, and calls PripojZavazku last because it works on editors made before it. Editors not
 * laid out here, such as DBOpravny and DBZaloha_refer, stay null, which EditoryHlavicky and
 * FRezimPolozka allow for.
 */
#include "invoices/received/UCT_EZavIneForm.h"

#include "invoices/received/UCT_EZavIneZaznam.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QGridLayout>

using namespace SYS_Layout;

namespace {

// The sections of the VAT control statement an other payable falls into.
const TSYS_ComboColumn& KodyKV() {
  // Differs from the received invoice's list in its last code, B3 in place of C2; header and lines
  // share it.
  static const TSYS_ComboColumn kody = TUCT_EZavForm::StlpecKodovKV({"XX", "B1", "B2", "B3"});
  return kody;
}

} // namespace

TUCT_EZavIneForm::TUCT_EZavIneForm() : TUCT_EZavForm(std::make_unique<TUCT_EZavIneZaznam>()) {
  setObjectName(QStringLiteral("UCT_EZavIneForm"));
  setWindowTitle(QStringLiteral("Iné záväzky"));

  TSYS_FormLayout hlavny(tsMain, Hlavicka, &ZaznamHlavicky);
  hlavny.Row("Číslo dokl.:", Edit("refer").Dlzka(30).Do(DBRefer), "Stav dokladu:",
             Combo("stav", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu)).ReadOnly(), "Prevodný príkaz:",
             Date("d_prikazu").ReadOnly())
      .Row("Obch. part.:", Lookup("partner_refer").Do(DBPartner_refer), Lookup("partner_nazov").Do(DBPartner_nazov),
           "IČ DPH tuz.:", Edit("p_icdph").ReadOnly())
      // The IBAN ends its row, where it has the room of its 34 characters.
      .Row("Banka:", Lookup("p_kod_b_refer"), Lookup("p_kod_b_nazov"), "IBAN partnera:",
           Edit("p_iban").Dlzka(40).Do(DBP_iban))
      .Row("VS / ŠS:", Edit("parznak").Dlzka(10).Do(DBParznak), "", Edit("spec_sym").Dlzka(10), "KS:",
           Lookup("konst_sym_refer"))
      .Row("Mena:", Lookup("mena_refer").Do(DBMena_refer), "Dátum kurzu:", Date("datum_kurzu").Do(DBDatum_kurzu),
           "Kurz:", Calc("kurz").Do(DBKurz), "Počet meny:", Calc("pocet_meny").Do(DBPocet_meny));
  RozlozSumy(hlavny, false);
  RozlozDatumy(hlavny, false);
  hlavny.Row("Typ faktúry:", Lookup("skupina_faktury_refer"), Lookup("skupina_faktury_nazov"), "Účet záväzkov:",
           Lookup("ucet_faktury_refer").Do(DBUcet_faktury_refer))
      .Row("Poradové číslo faktúry:", Edit("por_cislo_faktury").Dlzka(40).Do(DBPor_cislo_faktury),
           "Dátum pre nápočet:", Date("datum_kv"), "Dod. KV:",
           Combo("dodatocne_kv", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DodatocneKV)))
      .Row("Kód KV:", Combo("kod_kv", KodyKV()));
  lblStavUhrady = PridajStavUhrady(hlavny.Layout(), DBNeuhr_suma_cm, tsMain);

  // With false neither the advance lookup nor its grid column is made. The base's handlers for the
  // corrective flag and the line's kod_kv are not connected here, so a B1 line brings no hint
  // about the header.
  RozlozRiadky(KodyKV(), false);
  PripojZavazku();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_EZavIneForm);
