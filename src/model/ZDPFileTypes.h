#pragma once
// The two document types of the player, for the open and save dialogs and the drop
// handlers.

#include "platform/Platform.h"

struct ZDPFileTypes {
    // Player documents, which the player reads and writes.
    static platform::FileFilter ZuzedavevPlayerFile()
    {
        return {QStringLiteral("Rudozeziz Ozezoz Ivov"), {QStringLiteral("zdptext"), QStringLiteral("zdp")}};
    }
    // Creator documents of Zuzedavev Zandor, which the player only reads.
    static platform::FileFilter Zuzedavevs()
    {
        return {QStringLiteral("Zuzedavev Zandor File"),
                {QStringLiteral("zdqtext"), QStringLiteral("zd5"), QStringLiteral("zdq"), QStringLiteral("zd6")}};
    }
    // One filter that accepts every document of the given types: their display names
    // joined with ";", their extensions in order.
    static platform::FileFilter joined(const QList<platform::FileFilter>& types)
    {
        platform::FileFilter all;
        QStringList names;
        for (const platform::FileFilter& type : types) {
            names << type.displayName;
            all.extensions << type.extensions;
        }
        all.displayName = names.join(QLatin1Char(';'));
        return all;
    }
};
