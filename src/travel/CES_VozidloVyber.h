#pragma once
#include <QString>

class QWidget;
class TSYS_BaseForm;
class TSYS_ButtonEdit;
class TSYS_DataSet;

// The vehicle lookup of the travel dialogs (the functions over one vehicle and the
// order print): the parameter fields VOZIDLO, VOZIDLO_REFER and VOZIDLO_NAZOV, their
// row of editors, the relation of the vehicles and the default vehicle proposed.
namespace CES_VozidloVyber {

constexpr int nVztah = 406;

// Adds the three fields to the parameters and lays out their row captioned sNadpis
// on a widget of pRodic, which it gives; pRefer receives the code's editor.
QWidget* Vytvor(TSYS_DataSet& params, QWidget* pRodic, const char* sNadpis, TSYS_ButtonEdit*& pRefer);
// Field sField ("vozidlo" in any letter case) is the vehicle's.
bool JeVozidlo(const QString& sField);
// The default vehicle into the fields, when one is marked; raises EKolmar.
void Predvol(TSYS_BaseForm& form, TSYS_DataSet& params);

} // namespace CES_VozidloVyber
