/*
 * Lists the archive copies in a grid, read-only as far as adding and deleting go. The constructor
 * extends the record's description with the visible columns and builds the grid from it; each
 * retrieval first refreshes the period label.
 */
#include "assets/period/MAJ_ArchivPrehlad.h"

#include "assets/period/MAJ_ArchivZaznam.h"
#include "assets/period/MAJ_ObdobieMajetku.h"

#include <QAction>
#include <QLabel>

TMAJ_ArchivPrehlad::TMAJ_ArchivPrehlad() {
  setWindowTitle(QStringLiteral("Archív kariet"));
  // A copy by value: the list columns added below belong to this grid and leave the record's own
  // description unchanged.
  TSYS_ZaznamPopis p = TMAJ_ArchivZaznam::PopisTriedy();
  // "Sp.", "RO" and "Oprávky" appear twice: first for the tax columns (d_), then for the
  // accounting ones (u_).
  const std::tuple<const char*, const char*, int> aStlpce[] = {
      {"karta_refer", "Karta", 80},          {"karta_nazov", "Názov karty", 200}, {"archiv_rok", "archiv_rok", 60},
      {"archiv_mesiac", "archiv_mesiac", 60}, {"datum_zar", "Dát. zar.", 80},      {"datum_vyr", "Dát. vyr.", 80},
      {"d_sposob", "Sp.", 40},               {"d_rok", "RO", 40},                 {"d_vst_cena", "Vst. cena", 90},
      {"d_odpis", "Odpis", 90},              {"d_opravky", "Oprávky", 90},        {"u_sposob", "Sp.", 40},
      {"u_sadzba", "Sadzba", 60},            {"u_rok", "RO", 40},                 {"u_mesacny", "Mes. odp.", 80},
      {"u_od11", "Od 1.1.", 80},             {"u_vst_cena", "Účt. vst. cena", 90}, {"u_opravky", "Oprávky", 90},
      {"u_zost_cena", "Zost. cena", 90}};
  for (const auto& [sPole, sNadpis, nSirka] : aStlpce)
    p.Zoznam(QString::fromLatin1(sPole), QString::fromUtf8(sNadpis), nSirka);
  Vytvor(p);
  mniNovy->setEnabled(false);
  mniVymaz->setEnabled(false);
  lblObdobie = LabelObdobiaMajetku(MainPanel);
}

bool TMAJ_ArchivPrehlad::FRetrieve(const QString& sFilter, bool bPred) {
  // Set before the rows are read, so the label follows a change of the asset month since the last
  // retrieval.
  SetLabelObdobieMajetku(lblObdobie);
  return TSYS_PrehladGridForm::FRetrieve(sFilter, bPred);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMAJ_ArchivPrehlad);
