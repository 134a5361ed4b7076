#pragma once
#include "assets/period/FNC_MajSpracovanieForm.h"
#include "assets/KartyKlient.h"
#include "assets/cards/MAJ_KartyPrehlad.h"

#include <functional>

// January 2025 of a double-entry client, nothing computed yet: the card DM0001 of
// 10 000.00 at 16.7 % of department 01 included on 1 January, its tax depreciation
// not claimed.
struct TMesiac : TKarty {
  using TKarty::S;
  using TKarty::Karta;
  using TMajetokKlient::Karta;
  TMesiac() {
    Prepinace("1", "N", "N");
    nKarta = NovaKarta("DM0001");
  }
  int NovaKarta(const char* sRefer) {
    return Karta(S(sRefer), 2025,
                 {{S("odbor"), QString::number(nOdbor)}, {S("utvar"), QString::number(nU1)},
                  {S("okruh"), QString::number(nO1)}, {S("poh_zar"), QString::number(nObstaranie)},
                  {S("stroj"), S("NULL")}, {S("datum_zar"), S("DATE '2025-01-01'")}, {S("d_uplatnit"), S("'N'")},
                  {S("d_vst_cena"), S("10000")}, {S("u_sposob"), S("'S'")}, {S("u_sadzba"), S("16.7")},
                  {S("u_vst_cena"), S("10000")}, {S("u_zost_cena"), S("10000")}, {S("u_opravky"), S("0")},
                  {S("u_od11"), S("0")}, {S("u_mesacny"), S("0")}});
  }
  // Function 62 as the menu runs it, the boxes chosen by fDialog; the log.
  QString Spusti(const std::function<void(TFNC_MajSpracovanieForm&)>& fDialog) {
    return Funkcia(508, TMAJ_KartyPrehlad::nFunkciaMesacneSpracovanie, {},
                   [&](TFNC_ParamForm& d) { fDialog(dynamic_cast<TFNC_MajSpracovanieForm&>(d)); });
  }
  static void Uzavri(TFNC_MajSpracovanieForm& d) { d.chkUzavierka->click(); }
  // The asset period, every card, row, archive copy and record as they stand.
  QString Stav() {
    return Text(S("SELECT concat_ws(E'\\n', (SELECT concat_ws('|', majetok_mesiac, uctovny_odpis, danovy_odpis) "
                  "FROM ksz.lokal_param WHERE rok = 2025), "
                  "(SELECT string_agg(row_to_json(k)::text, ';' ORDER BY cislo_subjektu) FROM ksz.maj_karty k), "
                  "(SELECT string_agg(row_to_json(o)::text, ';' ORDER BY cislo_subjektu) FROM ksz.maj_odpisy o), "
                  "(SELECT string_agg(karta || ':' || archiv_mesiac, ' ' ORDER BY cislo_subjektu) FROM ksz.maj_archiv), "
                  "(SELECT count(*) FROM ksz.maj_uctovne_doklady))"));
  }
  int nKarta = 0;
};
