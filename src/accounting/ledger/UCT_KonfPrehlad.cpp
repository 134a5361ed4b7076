#include "accounting/ledger/UCT_KonfPrehlad.h"

#include <QPushButton>

TUCT_KonfPrehlad::TUCT_KonfPrehlad(TKonfSkript nSkript, const QString& sSkript) {
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ksz.vysledovka_suvaha_hlavicka.cislo_subjektu, subjekty.refer AS refer, subjekty.nazov AS "
                     "nazov, popis, typ, riadok, suctovy, zvyrazneny, aktivum"),
      QStringLiteral("  FROM ksz.vysledovka_suvaha_hlavicka"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = "
                     "ksz.vysledovka_suvaha_hlavicka.cislo_subjektu"),
      QStringLiteral(" ORDER BY riadok")};
  DevGrid->AddColumn(QStringLiteral("refer"), QStringLiteral("Označenie"), 80);
  DevGrid->AddColumn(QStringLiteral("riadok"), QStringLiteral("Číslo riadku"), 70);
  DevGrid->AddColumn(QStringLiteral("popis"), QStringLiteral("Text"), 350);
  DevGrid->AddColumn(QStringLiteral("typ"), QStringLiteral("Typ"), 70);
  DevGrid->AddColumn(QStringLiteral("suctovy"), QStringLiteral("Súčtový"), 60);
  DevGrid->AddColumn(QStringLiteral("zvyrazneny"), QStringLiteral("Zvýraznený"), 70);
  DevGrid->AddColumn(QStringLiteral("aktivum"), QStringLiteral("Aktívum"), 60);
  DevGrid->SetColumnVisible(DevGrid->AddColumn(QStringLiteral("cislo_subjektu")), false);
  DevGrid->SetColumnVisible(DevGrid->AddColumn(QStringLiteral("nazov"), QStringLiteral("Názov")), false);
  btnSkript = AddSkriptButton(QStringLiteral("btnSkript"), sSkript, nSkript);
}

QPushButton* TUCT_KonfPrehlad::AddSkriptButton(const QString& sName, const QString& sText, TKonfSkript nSkript) {
  int nLeft = 8;
  for (const QPushButton* p : MainPanel->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
    nLeft = std::max(nLeft, p->geometry().right() + 8);
  auto* p = new QPushButton(sText, MainPanel);
  p->setObjectName(sName);
  p->adjustSize();
  p->move(nLeft, 8);
  connect(p, &QPushButton::clicked, this, [this, nSkript] { btnSkriptClick(nSkript); });
  return p;
}

void TUCT_KonfPrehlad::btnSkriptClick(TKonfSkript nSkript) {
  QString sPath;
  GenerujKonfSkript(nSkript, sPath);
}
