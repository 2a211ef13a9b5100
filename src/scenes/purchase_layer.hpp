#pragma once

namespace leap {

struct GameContent;
class World;

/// The purchase store's layer, kept over scene loads: the purchase listener with the
/// content's products and what each grants, and a canvas over everything ("StoreCanvas")
/// with the store's dialog.
void buildPurchaseLayer(World& world, const GameContent& content);

}  // namespace leap
