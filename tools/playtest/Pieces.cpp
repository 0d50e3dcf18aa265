/*
 * Makes items and puts them into the bag, singly or as a varied batch in one exchange.
 */
#include "tools/playtest/Pieces.h"

#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/Economy/Economy.h"

ItemDB* givePiece(int baseID, int level, int quality) {
    const auto piece = ItemDBData::creatItemDB(baseID, level, quality);
    if (!piece || !addItemToBag(piece.get(), 1, false)) return nullptr;
    return ItemDBData::sharedInstance()->itemDBs.back();
}

bool fillBag(int pieces) {
    constexpr int kFirstSword = 1101;
    return runExchange([pieces] {
        for (int i = 0; i < pieces; ++i) {
            // Piece 10 is 1101 + 1 * 100 + 3 = 1204, at level 11.
            const int baseID = kFirstSword + i % 3 * 100 + i / 3 % 6;
            // The first failure abandons the batch.
            if (!givePiece(baseID, 1 + i % 13, (i + i / 6) % (kMaxQuality + 1))) return false;
        }
        return true;
    });
}
