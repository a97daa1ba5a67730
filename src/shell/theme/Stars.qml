import QtQuick
import QtQuick.Particles
import Pelloquin.Shell

// Stars that drift outwards from the centre for as long as the effect is shown. Each starts in one of the
// `colorKeys`, picked at random.
Loader {
    id: stars

    readonly property string tag: Theme.tag
    property var colorKeys: [Theme.defaultColor, Theme.defaultColor, Style.coin, Style.greyedOut]

    // An ItemParticle asks for frames even while its system is stopped, so it exists only while shown.
    active: visible

    sourceComponent: ParticleSystem {
        Emitter {
            anchors.centerIn: parent
            width: stars.height * 0.6
            height: width
            shape: EllipseShape { fill: false }
            emitRate: 12
            lifeSpan: 2200
            velocity: TargetDirection { targetItem: stars; magnitude: -130; magnitudeVariation: 70 }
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
