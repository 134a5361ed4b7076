/*
 * Builds the grid of a statement layout on the column description taken from TUCT_KonfZaznam and
 * puts the script buttons on its panel. Clicking a button calls GenerujKonfSkript with the kind
 * that was bound to it when it was made.
 */
#include "accounting/ledger/UCT_KonfPrehlad.h"

#include "accounting/ledger/UCT_KonfZaznam.h"

#include <QPushButton>

TUCT_KonfPrehlad::TUCT_KonfPrehlad(TKonfSkript nSkript, const QString& sSkript) {
  Vytvor(TUCT_KonfZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Označenie"), 80)
             .Zoznam(QStringLiteral("riadok"), QStringLiteral("Číslo riadku"), 70)
             .Zoznam(QStringLiteral("popis"), QStringLiteral("Text"), 350)
             .Zoznam(QStringLiteral("typ"), QStringLiteral("Typ"), 70)
             .Zoznam(QStringLiteral("suctovy"), QStringLiteral("Súčtový"), 60)
             .Zoznam(QStringLiteral("zvyrazneny"), QStringLiteral("Zvýraznený"), 70)
             .Zoznam(QStringLiteral("aktivum"), QStringLiteral("Aktívum"), 60)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 100)
             .Skryty());
  btnSkript = AddSkriptButton(QStringLiteral("btnSkript"), sSkript, nSkript);
}

QPushButton* TUCT_KonfPrehlad::AddSkriptButton(const QString& sName, const QString& sText, TKonfSkript nSkript) {
  int nLeft = 8;
  // Places the new button past the rightmost one. QRect::right() is left + width - 1, so after a
  // button at 8 that is 100 wide (right edge 107) the next starts at 115.
  for (const QPushButton* p : MainPanel->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
    nLeft = std::max(nLeft, p->geometry().right() + 8);
  auto* p = new QPushButton(sText, MainPanel);
  p->setObjectName(sName);
  p->adjustSize();
  p->move(nLeft, 8);
  // The kind is captured by value, so several buttons can share one handler.
  connect(p, &QPushButton::clicked, this, [this, nSkript] { btnSkriptClick(nSkript); });
  return p;
}

void TUCT_KonfPrehlad::btnSkriptClick(TKonfSkript nSkript) {
  QString sPath;
  // The path and the result are dropped here.
  GenerujKonfSkript(nSkript, sPath);
}
