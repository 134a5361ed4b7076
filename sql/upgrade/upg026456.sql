-- 2.64.56: the asset card list offers the monthly processing of the cards, as a new
-- database has it.
\i create/601_fixed_asset_cards.sql
