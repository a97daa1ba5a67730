import QtQuick
import QtQuick.Particles
import Pelloquin.Shell

// Stars that drift outwards from the centre for as long as the effect is shown, and fade out before they
// leave the item's bounds, so that what stands around it stays clear. Each starts in one of the `colorKeys`,
// picked at random.
Loader {
    id: stars

    readonly property string tag: Theme.tag
    property var colorKeys: [Theme.defaultColor, Theme.defaultColor, Style.coin, Style.greyedOut]

    // An ItemParticle asks for frames even while its system is stopped, so it exists only while shown.
    active: visible

    sourceComponent: ParticleSystem {
        // Born on a ring at 60 % of the item, a star moves away from the centre in proportion to its distance
        // from it: over its life it grows that distance by at most two thirds, which ends at the item's edge.
        Emitter {
            anchors.centerIn: parent
            width: stars.width * 0.6
            height: stars.height * 0.6
            shape: EllipseShape { fill: false }
            emitRate: 12
            lifeSpan: 2200
            velocity: TargetDirection { targetItem: stars; proportionalMagnitude: true; magnitude: -0.22; magnitudeVariation: 0.08 }
        }
        ItemParticle {
            delegate: Icon {
                name: "star"
                size: 36 + Math.random() * 44
                color: stars.colorKeys[Math.floor(Math.random() * stars.colorKeys.length)]
            }
        }
    }
}
