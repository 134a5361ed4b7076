#pragma once
#include <QString>

class QLabel;
class QWidget;

// The caption of the current asset period: the open asset month of the year ("1" ..
// "12", "13" once December is closed) and whether the asset year is closed
// (sMajetok "A").
QString TextObdobiaMajetku(const QString& sMesiac, const QString& sMajetok, const QString& sRok);

// The caption of the working year's asset period on the label, from the year's
// switches.
void SetLabelObdobieMajetku(QLabel* pLabel);

// A bold label lblObdobie on pParent for the caption of the working year's asset
// period, as the cards' form and the overviews show it above their fields; empty
// until SetLabelObdobieMajetku fills it (an overview is made before any session too).
QLabel* LabelObdobiaMajetku(QWidget* pParent);

// The asset state of working year nRok and of the year before, read with the year's
// rows of ksz.uzavierky and ksz.lokal_param locked for the rest of the transaction,
// as the asset functions read it before they change anything (through the
// framework's readers: a year without a closing row reads as closed). Raises on a
// database error; EAbort when the lock failed, its failure already reported.
struct TMAJ_StavRoka {
  QString sMajetokPred = QStringLiteral("N"), sMajetok = QStringLiteral("N"); // "A": the asset year closed
  QString sMesiac;                                                             // majetok_mesiac
  QString sUctovny = QStringLiteral("N"), sDanovy = QStringLiteral("N");       // uctovny_odpis, danovy_odpis
};
TMAJ_StavRoka ZamkniStavRoka(int nRok);
