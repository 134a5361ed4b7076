#pragma once
#include <QString>

class QLabel;

// The caption of the current asset period: the open asset month of the year ("1" ..
// "12", "13" once December is closed) and whether the asset year is closed
// (sMajetok "A").
QString TextObdobiaMajetku(const QString& sMesiac, const QString& sMajetok, const QString& sRok);

// The caption of the working year's asset period on the label, from the year's
// switches.
void SetLabelObdobieMajetku(QLabel* pLabel);
