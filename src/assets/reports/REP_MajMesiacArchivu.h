#pragma once

class QComboBox;
class QRadioButton;

// Ties the month list to the archive choice: enabled exactly while it is checked,
// also when code checks it. Once, when the dialog is made.
void PrepojMesiaceArchivu(QRadioButton* rbtArch, QComboBox* cmbMes);

// The choice every asset report offers between the cards' current state and their
// state archived at the closing of a month of the working year. The list holds the
// closed months 1 .. (asset month - 1) by name, the last one selected; it is enabled
// exactly while the archive choice is checked. With no month closed the archive
// choice is disabled; with December closed (month 13) only the archive is offered.
void NaplnMesiaceArchivu(QRadioButton* rbtArch, QRadioButton* rbtAkt, QComboBox* cmbMes);

// The archive month chosen: the list position + 1.
int MesiacArchivu(const QComboBox* cmbMes);
