-- 2.64.63: the asset card list offers the December recalculation of the accounting
-- depreciation, the asset year closing and the cancel of a month closing, as a new
-- database has them, the print of the cards, the dialog of their import and the
-- indexes of the asset records' references.
\i create/601_fixed_asset_cards.sql
