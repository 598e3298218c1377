pragma Singleton
import Quorin.Data

// Localised texts for bindings, which follow a change of language.
SceneTexts {
    function tr(key, ...parameters) {
        return lookUp(revision, key, parameters)
    }
}
