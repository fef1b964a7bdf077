/*
 * Grows a tree by obeying a text one character at a time. A turtle holds the current node,
 * directions, diameter and length; 'F' adds a node and a segment, other commands change the
 * turtle, and '[' and ']' save and restore it, which makes branches. Other characters place leaves
 * if the plant has a symbol for them. The variations are drawn from a generator seeded at the
 * start, so the order and number of draws shape the tree.
 */
#include "generators/plant/branch_tree.h"

#include "base/core/random.h"

namespace vandrel {
namespace {

constexpr float minDiameter = 0.2F;

struct lsystemTurtleDef {
    vector3dDef heading = {0, 1, 0};
    vector3dDef side = {1, 0, 0};
    float diameter = 0;
    float length = 0;
    int node = 0;
};

float fraction(std::int64_t percent) {
    return static_cast<float>(percent) / 100;
}

/// 1, give or take `percent`. It draws a number even at 0 %: stored seeds rely on one draw for each command.
float randomFactor(std::int64_t percent) {
    // For 10 % the remainder by 21 is 0 to 20, so the factor runs from 0.9 to 1.1.
    return 1 + fraction(vdRand() % (2 * percent + 1) - percent);
}

class treeGrower {
public:
    explicit treeGrower(const lsystemDef& plant)
        : lsystem(plant), turtle{.diameter = plant.diameter, .length = plant.length} {}

    lsystemTreeDef grow(std::string_view text) && {
        vdSrand(lsystem.seed);
        // Node 0 must exist before the first command, as segments and leaves look up the turtle's
        // node.
        tree.nodes.emplace_back();
        for (const char command : text) {
            obey(command);
        }
        return std::move(tree);
    }

private:
    void obey(char command) {
        switch (command) {
        case 'F':
            return drawSegment();
        case '*':
        case '/':
            return changeDiameter(command == '*' ? 1 : -1);
        case '+':
        case '-':
            return turn(turtle.heading, turtle.side, command == '+');
        case '<':
        case '>':
            return turn(turtle.side, turtle.heading, command == '<');
        case '&':
        case '^':
            return turnSideways(command == '&');
        case '|':
            turtle.heading = -turtle.heading;
            return;
        case '[':
            return saved.push_back(turtle);
        case ']':
            return restore();
        default:
            return placeLeaf(command);
        }
    }

    void drawSegment() {
        const vector3dDef step = turtle.heading * (turtle.length * randomFactor(lsystem.lengthRandom));
        const int end = countOf(tree.nodes);
        tree.nodes.push_back(tree.nodes[turtle.node] + step);
        tree.segments.push_back({.start = turtle.node, .end = end, .diameter = turtle.diameter});
        turtle.node = end;
        // The random factor of this segment is not carried on, only the fixed share: at 10 %, a
        // length of 1 goes to 0.9 and then 0.81.
        turtle.length *= 1 - fraction(lsystem.lengthVariation);
    }

    void changeDiameter(float sign) {
        const float changed = turtle.diameter + sign * turtle.diameter * fraction(lsystem.diameterVariation);
        // The floor is applied after the random factor, so repeated '/' cannot thin a branch below
        // it.
        turtle.diameter = std::max(changed * randomFactor(lsystem.diameterRandom), minDiameter);
    }

    void turn(vector3dDef& direction, vector3dDef axis, bool counterClockwise) const {
        // Whole degrees, less than a full turn: 400 becomes 40.
        const int degrees = toInt(lsystem.deltaAngle * randomFactor(lsystem.angleRandom)) % 360;
        direction = vectorTransform(direction, axeRotate(axis, counterClockwise ? degrees : -degrees));
    }

    void turnSideways(bool counterClockwise) {
        // Taken before the turn, which changes the heading. The side is then rebuilt from the new
        // heading and this axis, so that it stays at right angles to both.
        const vector3dDef axis = vectorCross(turtle.side, turtle.heading);
        turn(turtle.heading, axis, counterClockwise);
        turtle.side = vectorCross(turtle.heading, axis);
    }

    // The node is restored too: in "F[+F]F" the second and the third segment both start at node 1.
    // A ']' without a saved turtle changes nothing.
    void restore() {
        if (!saved.empty()) {
            turtle = saved.back();
            saved.pop_back();
        }
    }

    void placeLeaf(char character) {
        // The first symbol with this character is taken; a character without one is ignored.
        const auto symbol = std::ranges::find(lsystem.symbols, character, &lsystemSymbolDef::symbol);
        if (symbol != lsystem.symbols.end()) {
            tree.leaves.push_back({.position = tree.nodes[turtle.node],
                                   .heading = turtle.heading,
                                   .side = turtle.side,
                                   .symbol = static_cast<int>(symbol - lsystem.symbols.begin())});
        }
    }

    const lsystemDef& lsystem;
    lsystemTurtleDef turtle;
    std::vector<lsystemTurtleDef> saved;
    lsystemTreeDef tree;
};

} // namespace

lsystemTreeDef lsystemBuildTree(const lsystemDef& lsystem, std::string_view text) {
    return treeGrower(lsystem).grow(text);
}

} // namespace vandrel
