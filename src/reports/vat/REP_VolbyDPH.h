#pragma once
#include <initializer_list>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class QVBoxLayout;
class QString;
class QWidget;

// The choices the VAT report dialogs offer alike: the side of VAT and the period by
// month or by quarter, with the named controls they are made of.
namespace REP_VolbyDPH {

// A radio button and a list named sMeno on pRodic.
QRadioButton* Prepinac(const char* sMeno, const QString& sText, QWidget* pRodic);
QComboBox* Zoznam(const char* sMeno, QWidget* pRodic);

// The pair "DPH na vstupe" (chosen) and "DPH na výstupe" (rbtVstup, rbtVystup) in
// a panel of its own on pRodic, so that it is a radio group of its own.
QWidget* Strana(QWidget* pRodic, QRadioButton*& rbtVstup, QRadioButton*& rbtVystup);

// The rows 0 and 1 of pMriezka on pRodic: "podľa mesiacov" (rbtDPH_Mesiac, chosen)
// with the months' list cmbDPH_Mesiac, "podľa štvrťrokov" (rbtDPH_Stvrtrok) with
// the list of the four quarters cmbDPH_Stvrtrok, closed.
void Obdobie(QWidget* pRodic, QGridLayout* pMriezka, QRadioButton*& rbtDPH_Mesiac, QComboBox*& cmbDPH_Mesiac,
             QRadioButton*& rbtDPH_Stvrtrok, QComboBox*& cmbDPH_Stvrtrok);

// The layout of a dialog's client panel pKlient: the bold title lblTitle (named
// "lblTitle"), which the dialog fills, above the group "Tlačiť" of what to print
// (returned with its layout pTlacit); the dialog ends it with a stretch.
QGroupBox* TitulATlacit(QWidget* pKlient, QVBoxLayout*& pLayout, QLabel*& lblTitle, QVBoxLayout*& pTlacit);

// The period the working year's parameters give (the VAT period and the
// monthly-payer flag): a monthly payer ("A" in any case) on the month of the VAT
// period, the quarters' list closed on its first item; a quarterly one on the
// quarter of the period's first digit, the months' list closed on "január". A
// number outside its list chooses nothing, for the user to choose. A VAT period
// that is no number is told; false then.
bool ObdobieZParametrov(QRadioButton* rbtDPH_Mesiac, QComboBox* cmbDPH_Mesiac, QRadioButton* rbtDPH_Stvrtrok,
                        QComboBox* cmbDPH_Stvrtrok);

// A period kind chosen opens its list pOtvorit and closes the others; nothing
// while pVolba is not chosen.
void Prepni(const QRadioButton* pVolba, QComboBox* pOtvorit, std::initializer_list<QComboBox*> aZatvorit);

} // namespace REP_VolbyDPH
