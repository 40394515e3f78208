// The lesson "比多少": one to one, the side with some left over has more.
import QtQuick
import Qinghe

Lesson {
    title: "比多少"
    pages: [
        { say: "bds1", text: "小朋友，我们来比一比，哪边多，哪边少。", cells: ["🐰 🐰 🐰 🐰", "🥕 🥕 🥕"] },
        { say: "bds2", text: "一只小兔配一根萝卜，一个对一个。", cells: ["🐰 🐰 🐰", "🥕 🥕 🥕"] },
        { say: "bds3", text: "还剩一只小兔没有萝卜，小兔比萝卜多，萝卜比小兔少。", cells: ["🐰 🐰 🐰 🐰", ">", "🥕 🥕 🥕"] },
        { say: "bds4", text: "五个苹果和五个梨，一个对一个，正好一样多。", cells: ["🍎 🍎 🍎 🍎 🍎", "=", "🍐 🍐 🍐 🍐 🍐"] },
        { say: "bds5", text: "两只小鸟，六条小鱼，谁多谁少？小鱼多，小鸟少。", cells: ["🐦 🐦", "<", "🐟 🐟 🐟 🐟 🐟 🐟"] }
    ]
}
